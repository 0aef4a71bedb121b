#pragma once
// MAK files: the header text and one macro, in the object stream encoding of GEO files.

#include <memory>
#include <string>

#include "platform/stream.h"

class TMacro;
class TMacroList;
class TMessageBox;

// The header this program writes.
inline constexpr const char* makHeader = "ORTHEX 1.4";

// Every header from "ORTHEX 0.9" up to "ORTHEX 1.4", compared as zero-terminated texts.
bool IsReadableMakHeader(const std::string& header);

// Registers the macro and step types and the term types they hold; safe to call more than
// once.
void RegisterMacroStreamTypes();

void WriteMacroFile(TStream& s, const TMacro& macro);
// The macro behind a readable header; null when the header is refused, no macro was read or
// the stream failed on the way.
std::unique_ptr<TMacro> ReadMacroFile(TStream& s);

// Reads the file into the list, which gives it a command number, its file name and its menu
// entry. A file that cannot be read shows 488 and adds nothing; when all command numbers are
// taken the macro is dropped without a message. True when the macro was added.
bool LoadMacroFile(TMacroList& list, const std::string& path, TMessageBox& box);
bool LoadMacroFrom(TMacroList& list, TStream& s, const std::string& path, TMessageBox& box);

// The macro's file name becomes path, and the file is replaced only when the whole macro was
// written; otherwise 457 is shown and the old file stays as it was.
bool SaveMacroFile(TMacro& macro, const std::string& path, TMessageBox& box);
