/*
 * Carries out the four file commands on the document of the drawing window. Command picks the step
 * and afterwards restores the cursor and tool button; the steps ask their questions, run the file
 * dialog through AskFileName and leave reading and writing to the functions for drawings and
 * exports. The document's geoFileName and untitled flag are the shared state: they decide where
 * Save writes and whether it must ask for a name first. NewDrawing depends on the result of Save,
 * which in turn may end in SaveAs.
 */
#include "app/file_commands.h"

#include <filesystem>

#include "app/draw_window.h"
#include "app/main_window.h"
#include "files/drawing_files.h"
#include "files/export_rect.h"
#include "files/geo_document.h"
#include "files/save_image.h"
#include "files/web_page_file.h"
#include "model/drawing.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "print/drawing_export.h"
#include "print/tikz_export.h"
#include "settings/display_settings.h"
#include "settings/path_names.h"
#include "ui/file_dialog.h"

namespace {

constexpr int kCmdNew = 101;
constexpr int kCmdLoad = 102;
constexpr int kCmdSave = 103;
constexpr int kCmdSaveAs = 104;
// A drawing with no more objects than this counts as empty: it is replaced without a question.
constexpr int kCoordinateSystemObjects = 5;
constexpr int kTextNoName = 460;
constexpr int kTextUnsaved = 461;
constexpr int kTextLoadCaption = 462;
constexpr int kTextSaveCaption = 463;
constexpr int kTextNotFound = 454;
constexpr int kCaptionReadError = 450;
constexpr int kTextDiscard = 551;
constexpr int kCaptionAttention = 528;

}  // namespace

bool TFileCommands::Command(int command) {
    // The range test relies on the four numbers being consecutive; it also means that the default
    // case below can only be save as.
    if (command < kCmdNew || command > kCmdSaveAs) {
        return false;
    }
    // When this returns true the command has been used up, and no file is touched.
    if (window_.HelpOrEndMode(command)) {
        return true;
    }
    switch (command) {
        case kCmdNew:
            NewDrawing();
            break;
        case kCmdLoad:
            Load();
            break;
        case kCmdSave:
            Save();
            break;
        default:
            SaveAs();
            break;
    }
    // Load, Save and SaveAs set the wait cursor and do not take it back themselves, so this has to
    // run after each of them, whether they succeeded or not.
    window_.DrawWindow().SetShape(TCursorShape::Arrow);
    window_.ResetToolButton();
    return true;
}

bool TFileCommands::AskFileName(int command, int caption, const char* types, bool forSave,
                                std::string& name) {
    TInteractionState& state = window_.DrawWindow().Core().state;
    // The mode is set only while the dialog runs and goes back to 0 whatever the answer.
    state.commandMode = command;
    const int answer = RunFileDialog(window_.DialogEnv(), command, &window_, LoadText(caption),
                                     name, types, forSave);
    state.commandMode = 0;
    return answer == IDOK;
}

void TFileCommands::NewDrawing() {
    TDrawWindow& view = window_.DrawWindow();
    TGeoDocument& document = view.Document();
    if (document.Drawing().Count() > kCoordinateSystemObjects) {
        // Above 4 is the same limit as the 5 or more in Load; an unchanged drawing is replaced
        // without asking.
        if (document.Drawing().activeEnd > kCoordinateSystemObjects - 1 && document.Changed()) {
            const int answer = MessageByNumber(window_.Messages(), kTextUnsaved, kCaptionAttention,
                                               MB_YESNOCANCEL | MB_ICONQUESTION);
            if (answer == IDCANCEL) {
                return;
            }
            // A save that did not happen must not lose the drawing.
            if (answer == IDYES && !Save()) {
                // Also reached when the user answered yes and then chose a .BMP, .TEX or .HTM
                // name, since SaveAs returns false for these exports.
                return;
            }
        }
        // The watched terms are emptied and the dialogs told while the old drawing still exists;
        // Install replaces it only after that.
        for (auto& term : document.watched) {
            term.reset();
        }
        view.Dialogs().UpdateTermValues();
        document.Install(std::make_unique<TStyleTables>(),
                         std::make_unique<TDrawing>(document.Context()));
    }
    document.geoFileName = LoadText(kTextNoName);
    window_.SetTitle(document.geoFileName);
    const TRealPoint centre = document.Context().RangeCentre();
    const TDisplaySettings& settings = window_.Settings();
    document.Drawing().CreateCoordinateSystem(centre.x, centre.y, settings.coordGridSpacing,
                                              settings.coordSystemVisible);
    view.RepaintNow();
    // Stands after the coordinate system is made, so that a fresh drawing does not count as
    // changed and cause a question at the next command.
    document.MarkUnchanged();
    // Makes Save ask for a name, as the geoFileName set above is only a text for the title.
    document.untitled = true;
}

void TFileCommands::Load() {
    TDrawWindow& view = window_.DrawWindow();
    TGeoDocument& document = view.Document();
    if (document.Drawing().activeEnd >= kCoordinateSystemObjects && document.Changed() &&
        MessageByNumber(window_.Messages(), kTextDiscard, kCaptionAttention,
                        MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    std::string name = document.geoFileName;
    if (!AskFileName(kCmdLoad, kTextLoadCaption, "*.GEO", false, name)) {
        return;
    }
    // With an error code, a path that cannot be examined gives false instead of an exception and
    // is reported as not found.
    std::error_code error;
    if (!std::filesystem::is_regular_file(name, error)) {
        MessageByNumber(window_.Messages(), kTextNotFound, kCaptionReadError, MB_ICONSTOP);
        return;
    }
    view.SetShape(TCursorShape::Wait);
    const std::string previous = document.geoFileName;
    // LoadDrawing gets no name of its own, so the document must carry the new one before the call.
    document.geoFileName = name;
    if (LoadDrawing(document, window_.Messages())) {
        view.RepaintNow();
        view.Dialogs().UpdateTermValues();
    } else {
        // The drawing shown stays, so a save must not overwrite the file that failed.
        document.geoFileName = previous;
    }
    window_.SetTitle(document.untitled ? std::string() : document.geoFileName);
}

bool TFileCommands::Save() {
    TGeoDocument& document = window_.DrawWindow().Document();
    if (document.untitled) {
        document.geoFileName = LoadText(kTextNoName);
        return SaveAs();
    }
    window_.DrawWindow().SetShape(TCursorShape::Wait);
    return SaveDrawing(document, window_.Messages());
}

// Returns true only when a GEO file was written. A page, bitmap or TeX export returns false even
// if it worked, because the drawing itself is then still unsaved.
bool TFileCommands::SaveAs() {
    TDrawWindow& view = window_.DrawWindow();
    TGeoDocument& document = view.Document();
    std::string name = document.geoFileName;
    if (!AskFileName(kCmdSaveAs, kTextSaveCaption, "*.GEO *.BMP *.TEX *.HTM", true, name)) {
        return false;
    }
    view.SetShape(TCursorShape::Wait);
    const std::string extension = LowerExtension(name);
    if (extension == "geo") {
        document.geoFileName = name;
        const bool saved = SaveDrawing(document, window_.Messages());
        window_.SetTitle(document.geoFileName);
        return saved;
    }
    // The page title is the part after the last slash: /tmp/kreis.GEO gives kreis.GEO. Without a
    // slash rfind returns npos, and adding 1 wraps to 0, so the whole name is kept.
    if (IsWebPagePath(name)) {
        // The page holds the drawing as a save would write it now; the drawing keeps its file.
        const std::string title =
            document.untitled ? ReplaceExtension(name, ".GEO") : document.geoFileName;
        // The page's drawing area is the window's.
        WriteWebPage(SaveImage(document), title.substr(title.rfind('/') + 1), name, ProgramWebDir(),
                     window_.Messages(), {view.width(), view.height()});
        return false;
    }
    if (extension == "bmp") {
        const TSelectionRect& selection = view.Core().selection;
        const TFixedSelection fixed{selection.Anchor(), selection.Corner()};
        // Only a selection in the fixed state limits the bitmap; otherwise a null pointer is
        // passed along with the window's size.
        const bool isFixed = selection.State() == TSelectionRect::kFixed;
        ExportBitmapFile(name, view.Image(),
                         ExportRect(isFixed ? &fixed : nullptr, {view.width(), view.height()}),
                         window_.Messages());
    } else if (extension == "tex") {
        // Made from the objects and not from the image, so the selection has no effect here.
        ExportTikzFile(name, document.Drawing(), window_.Messages());
    }
    return false;
}
