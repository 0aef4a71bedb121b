/*
 * Turns the steps of a macro into lines of text and draws them through a TDC. MacroListingLines
 * builds a line per step with StepLine and adds the tree from TermTreeText where there is a term;
 * ShowMacroListing chooses the macro and places the lines.
 */
#include "macros/macro_listing.h"

#include <string_view>

#include "macros/macro_list.h"
#include "platform/dc.h"
#include "platform/number_text.h"
#include "terms/term_node.h"

namespace {

std::string RightAligned(std::string text, std::size_t width) {
    // Text that is too long stays whole: in width 3, 7 gets two leading spaces, while 1234 makes
    // the column wider and loses no digit.
    if (text.size() < width) {
        text.insert(0, width - text.size(), ' ');
    }
    return text;
}

std::string Int(int v, std::size_t width) {
    return RightAligned(std::to_string(v), width);
}

std::string StepLine(const TMacroStep& step) {
    std::string line = "OldNum=" + Int(step.OldNum, 3) + " NewNum=" + Int(step.NewNum, 3) +
                       " CmdType=" + Int(step.CmdType, 3) + " ObjType=" + Int(step.ObjType, 3);
    if (step.CmdType > 0) {
        line += " Parents:";
        for (std::int16_t p : step.Parents) {
            line += Int(p, 2) + " ";
        }
    }
    if (step.Data != 0) {
        line += " Data = " + FixedText(step.Data, 10, 2);
    }
    if (step.Term) {
        line += " Term=" + step.Term->Text();
    }
    return line;
}

}  // namespace

std::string TermTreeText(const TTermNode* node) {
    if (!node) {
        return "()";
    }
    std::string value;
    if (node->op == toConstant && !node->left && !node->right) {
        // Parent list nodes show their object numbers this way.
        const TParentList words = UnpackParentList(node->value);
        value = "[" + std::to_string(words[0]) + "," + std::to_string(words[1]) + "," +
                std::to_string(words[2]) + "," + std::to_string(words[3]) + "]";
    } else {
        value = FixedText(node->value, 6, 2);
    }
    // The recursion ends at a null child, so a node without subtrees closes with two empty pairs
    // of brackets.
    return "(" + std::to_string(node->op) + "," + value + "," + TermTreeText(node->left.get()) +
           "," + TermTreeText(node->right.get()) + ")";
}

std::vector<std::string> MacroListingLines(const TMacro& macro) {
    std::vector<std::string> lines;
    for (int i = 0; i < macro.StepCount(); ++i) {
        const TMacroStep& step = *macro.Step(i);
        lines.push_back(StepLine(step));
        if (step.Term) {
            lines.push_back(TermTreeText(step.Term->Root()));
        }
    }
    return lines;
}

void ShowMacroListing(TMacroList& list, TDC& dc) {
    // The index can be out of date, since removing a macro does not adjust it. With three macros,
    // 5 becomes 0 and lists the first one, while 3 stays and draws nothing. In an empty list 0
    // equals the count, so At is not reached.
    if (list.currentIndex > list.Count() || list.currentIndex < 0) {
        list.currentIndex = 0;
    }
    if (list.currentIndex == list.Count()) {
        return;
    }
    int y = 20;
    for (const std::string& line : MacroListingLines(*list.At(list.currentIndex))) {
        dc.TabbedTextOut(20, y, line);
        y += 20;
    }
}
