/*
 * Keeps the wording in one place as compile-time constants, so that the code refers to names. The
 * texts are UTF-8, which QText expects when it converts them for Qt. Those with "%s" go through
 * FormatText, whose arguments must follow the order of the places; others are pieces with blanks
 * or line breaks at their ends, made to be joined to a neighbour. Changing a text therefore means
 * keeping the number and order of its places and its outer blanks.
 */
#pragma once
// The installer's own texts, German, exactly as it shows them. "%s" marks where a name goes
// (see FormatText).

#include <string>
#include <string_view>
#include <vector>

// Starts with a blank because the main window appends it directly to the product name.
inline constexpr std::string_view kTextSetup = " Setup";
inline constexpr std::string_view kTextTaskTitle = "Installation";
// Ends in a blank, so a name can follow directly.
inline constexpr std::string_view kTextMainCaption = "Installation von ";
inline constexpr std::string_view kTextStart = "Starten";
inline constexpr std::string_view kTextQuit = "Beenden";

// Goes with a false result of Register3dControls; the start continues after this notice.
inline constexpr std::string_view kTextNo3d =
    "Ihr WINDOWS-System enthält noch keine CTL3D.DDL. Deshalb werden die folgenden Dialogboxen "
    "teilweise etwas ärmlich aussehen.";
inline constexpr std::string_view kCaptionInitError = "Fehler bei der Initialisierung !";
inline constexpr std::string_view kTextIniBroken = "INSTALL.INI nicht gefunden oder defekt !";
// Covers both cases in which HasDirectorySection returns false: no section, or one without keys.
inline constexpr std::string_view kTextNoDirectorySection =
    "INSTALL.INI ist unvollständig: Der Abschnitt [Verzeichnisse] fehlt oder ist leer.";
// Serves both the missing display and an insufficient Qt version. It is passed on through data(),
// which needs the zero byte that ends a literal, so it must not become a part of a longer view.
inline constexpr std::string_view kTextPlatformTooOld =
    "Dieses Programm setzt mindestens Windows 3.1 voraus.";

inline constexpr std::string_view kCaptionBadDirectory = "Ungültiges Verzeichnis !";
inline constexpr std::string_view kTextTargetDirectory =
    "Das Zielverzeichnis konnte weder gefunden noch neu angelegt werden.";
inline constexpr std::string_view kTextWindowsDirectory =
    "Das WINDOWS-Verzeichnis konnte nicht gefunden werden.";
inline constexpr std::string_view kTextSubdirectory =
    "Ein Unterverzeichnis konnte weder gefunden noch angelegt werden.";
// The place suits escapingEntry, which is key=value for a directory and the key alone for a file.
inline constexpr std::string_view kTextOutsideTarget =
    "Der Eintrag \"%s\" der Datei INSTALL.INI führt aus dem Zielverzeichnis hinaus. Es wurde "
    "nichts installiert.";
inline constexpr std::string_view kTextLinkInTarget =
    "Im Zielverzeichnis ist \"%s\" ein symbolischer Verweis. Install schreibt nicht durch "
    "Verweise, die es nicht selbst angelegt hat; es wurde nichts installiert.";

inline constexpr std::string_view kCaptionDone = "Sie haben's geschafft !";
inline constexpr std::string_view kTextDone =
    "Das Programm %s wurde erfolgreich auf Ihrem Computer installiert.";
// The two line breaks in front set it off as a paragraph of its own when it is added to another
// text. It has no place to fill.
inline constexpr std::string_view kTextNoItem =
    "\n\nAllerdings wurde weder eine Programmgruppe noch ein Programmsymbol eingerichtet.";

// Copying.
inline constexpr std::string_view kCaptionCopyMeter = "Install kopiert.....";
inline constexpr std::string_view kTextFrom = "von";
inline constexpr std::string_view kTextTo = "nach";
inline constexpr std::string_view kTextCancelAfterFile = " Abbrechen ( nach dieser Datei ) ";
inline constexpr std::string_view kCaptionCopyFailed =
    "Die Dateien konnten nicht korrekt kopiert werden !";
// The hyphen ties the name to the word after it, so the argument must be the bare name without a
// blank at its end.
inline constexpr std::string_view kTextCopyCancelled =
    "Sie haben den Kopiervorgang abgebrochen. Die %s-Dateien konnten noch nicht vollständig "
    "kopiert werden.";
// Two places: the name on the disk, then the drive. The colon is part of the text, so the drive is
// given as a letter alone.
inline constexpr std::string_view kTextCheckDisk =
    "Überprüfen Sie, ob sich die %s-Diskette im Laufwerk %s: befindet, und ob WINDOWS auf diese "
    "Diskette zugreifen kann.";
// Two places again, but the second is a directory and gets no colon.
inline constexpr std::string_view kTextCheckDirectory =
    "Überprüfen Sie, ob sich Kopien aller Dateien der Original-%s-Diskette im Verzeichnis %s "
    "befinden, und ob WINDOWS auf dieses Verzeichnis zugreifen kann.";
// Opens with a blank line, so it can follow either of the two hints above.
inline constexpr std::string_view kTextTargetFull =
    "\n\nEventuell könnte auch der Zieldatenträger voll oder schreibgeschützt sein.";
inline constexpr std::string_view kCaptionVersionConflict = "Es gibt einen Versions-Konflikt !";
// Four pieces of one question, with values between them in this order: first file, its date,
// second file. They hold no "%s", so they are joined and not formatted.
inline constexpr std::string_view kTextOverwrite1 = "Soll die Datei\n";
inline constexpr std::string_view kTextOverwrite2 = " ,\nzuletzt geändert am ";
inline constexpr std::string_view kTextOverwrite3 = "\n\nüberschrieben werden mit der Datei\n";
inline constexpr std::string_view kTextOverwrite4 = " ?";

// Program items.
inline constexpr std::string_view kCaptionIconData = "Symbol einrichten";
// The sentence runs on into the two radio labels below, so the three must fit together in grammar.
inline constexpr std::string_view kTextIconData =
    "Das Installationsprogramm kann im Programm-Manager ein Symbol für die Anwendung erzeugen, "
    "und zwar :";
inline constexpr std::string_view kTextExistingGroup = "in folgender schon bestehenden Gruppe :";
inline constexpr std::string_view kTextNewGroup = "in einer neuen Gruppe namens";
inline constexpr std::string_view kTextCreateItem = "Symbol erzeugen";
inline constexpr std::string_view kTextNoItemButton = "Kein Symbol erzeugen";
// Open takes this name over without cutting it, so it has to stay within kGroupNameLength.
inline constexpr std::string_view kTextDefaultGroup = "Geometrie";
inline constexpr std::string_view kCaptionNoGroupChosen = "Keine Gruppe ausgewählt !";
// Shown when 111 is ticked without a selected row; the place takes the product name.
inline constexpr std::string_view kTextNoGroupChosen =
    "Wenn Sie %s in eine bestehende Gruppe einfügen wollen, müssen Sie eine der schon "
    "bestehenden Gruppen auswählen !";
inline constexpr std::string_view kCaptionNoGroupName = "Kein gültiger Gruppenname verfügbar !";
// Shown when the group name is empty; the place takes the product name.
inline constexpr std::string_view kTextNoGroupName =
    "Wenn Sie %s in einer Gruppe des Programm-Managers installieren wollen, müssen Sie einen "
    "korrekten Namen für diese Gruppe angeben !";
inline constexpr std::string_view kCaptionUnderstood = "Habe ich Sie richtig verstanden?";
// CreateItems picks this text or the next but passes one argument list to both, so product and
// group must keep the same order in each.
inline constexpr std::string_view kTextIntoExisting =
    "Soll %s in die schon bestehende Gruppe \"%s\" eingefügt werden?";
inline constexpr std::string_view kTextIntoNew =
    "Soll %s in die neu einzurichtende Gruppe \"%s\" eingefügt werden?";
inline constexpr std::string_view kCaptionProgmanError = "Programm-Manager-Fehler !";
// Three places: product, group, product. FormatText uses an argument once, so the product name is
// passed twice; with two arguments the last "%s" would be visible to the user.
inline constexpr std::string_view kTextProgmanError =
    "Die Einrichtung von %s  in der Gruppe \"%s\" war leider nicht erfolgreich.\n\nSie müssen %s "
    "\"von Hand\" im Programm-Manager (WIN 3.x) bzw. in der Task-Leiste (WIN 95) "
    "einrichten.\n\n Details entnehmen Sie bitte Ihrem WINDOWS-Handbuch.";
inline constexpr std::string_view kCaptionNewSystem =
    "Sie haben ein ziemlich neues Betriebssystem.";
// Has no places, so it needs no arguments.
inline constexpr std::string_view kTextNoGroups =
    "Leider ist das Installationsprogramm unter 32-Bit-WINDOWS nicht in der Lage, das zu "
    "installierende Programm selbständig in die Start-Leiste einzutragen. Wenn Sie dies "
    "wünschen, müssen Sie es später \"von Hand\" machen (mit \"Start / Einstellungen / "
    "Taskleiste...\").\n\nWeitere Hinweise dazu finden Sie in Ihrem Windows-Handbuch oder der "
    "Windows-OnLine-Hilfe.";

// Replaces each "%s" of pattern by the next argument.
std::string FormatText(std::string_view pattern, const std::vector<std::string>& args);
