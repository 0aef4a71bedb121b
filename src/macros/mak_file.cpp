/*
 * Reads and writes files made of a header text and one macro object. Loading goes from
 * LoadMacroFile through LoadMacroFrom to ReadMacroFile, which registers the stream types itself,
 * and the result is handed to the list. Saving writes a temporary file that takes the place of the
 * target only at Commit.
 */
#include "macros/mak_file.h"

#include <cstring>

#include "platform/replacing_file.h"
#include "macros/macro.h"
#include "macros/macro_list.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

namespace {

std::unique_ptr<TStreamable> LoadMacro(TStream& s) {
    return TMacro::Load(s);
}

std::unique_ptr<TStreamable> LoadStep(TStream& s) {
    return TMacroStep::Load(s);
}

}  // namespace

bool IsReadableMakHeader(const std::string& header) {
    // c_str: a zero byte inside the header ends it, as it did for the old comparison.
    return std::strcmp(header.c_str(), "ORTHEX 0.9") >= 0 &&
           std::strcmp(header.c_str(), makHeader) <= 0;
}

void RegisterMacroStreamTypes() {
    RegisterTermStreamTypes();
    RegisterStreamType(stMacro, LoadMacro);
    RegisterStreamType(stMacroStep, LoadStep);
}

void WriteMacroFile(TStream& s, const TMacro& macro) {
    s.WriteText(std::string(makHeader));
    Put(s, &macro);
}

std::unique_ptr<TMacro> ReadMacroFile(TStream& s) {
    RegisterMacroStreamTypes();
    const std::string header = s.ReadText().value_or(std::string());
    if (!s.Good() || !IsReadableMakHeader(header)) {
        return nullptr;
    }
    std::unique_ptr<TMacro> macro = GetAs<TMacro>(s);
    // The stream can fail after a macro object was made; such a macro is discarded.
    if (!s.Good()) {
        return nullptr;
    }
    return macro;
}

bool LoadMacroFile(TMacroList& list, const std::string& path, TMessageBox& box) {
    TFileStream s(path, TFileStream::Mode::Read, 1024);
    return LoadMacroFrom(list, s, path, box);
}

bool LoadMacroFrom(TMacroList& list, TStream& s, const std::string& path, TMessageBox& box) {
    std::unique_ptr<TMacro> macro = s.Good() ? ReadMacroFile(s) : nullptr;
    if (!macro) {
        MessageByNumber(box, 488, 450, MB_OK | MB_ICONSTOP);
        return false;
    }
    return list.AddLoaded(std::move(macro), path);
}

bool SaveMacroFile(TMacro& macro, const std::string& path, TMessageBox& box) {
    macro.fileName = path;
    TReplacingFile file(path);
    bool ok = file.Created();
    if (ok) {
        // The inner block ends the stream's life before Commit, and Close reports whether the
        // writing succeeded.
        TFileStream s(file.TempPath(), TFileStream::Mode::Create, 1024);
        WriteMacroFile(s, macro);
        ok = s.Close();
    }
    // Commit is not reached when creating or writing failed, so the old file is not replaced.
    if (!ok || !file.Commit()) {
        MessageByNumber(box, 457, 449, MB_OK | MB_ICONSTOP);
        return false;
    }
    macro.saved = true;
    return true;
}
