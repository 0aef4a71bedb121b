/*
 * Holds the fixed contents of the main menu as constant arrays, one per pop-up, gathered in one
 * list that the menu builder walks in order. The number beside each text is what the finished item
 * reports when chosen, so texts may change freely while numbers must stay in step with the code
 * that handles them.
 */
#include "app/main_menu_table.h"

namespace {

// The builder recognises a separator by command 0 and never reads its null text, so no real item
// may use 0.
constexpr TMenuItem kSeparator{0, nullptr};

constexpr TMenuItem kDatei[] = {
    {101, "&Neu"},
    kSeparator,
    {102, "&Laden ..."},
    {103, "&Speichern"},
    {104, "Speichern &unter ..."},
    kSeparator,
    {105, "Drucker-&Optionen ..."},
    {106, "&Drucken"},
    kSeparator,
    {107, "&Ende"},
};

constexpr TMenuItem kBearbeiten[] = {
    {203, "Einen Konstruktionsschritt &zurück"},
    {204, "Letzte Löschung &widerrufen"},
    {201, "Ko&pieren"},
    kSeparator,
    {113, "Objekt &benennen"},
    {112, "Objekt &verstecken / anzeigen"},
    {114, "Objekt &löschen"},
    kSeparator,
    {119, "Zeichnung &editieren"},
    {115, "Zeichnung ver&größern"},
    {116, "Zeichnung ver&kleinern"},
    {117, "Zeichenblatt ver&schieben"},
    kSeparator,
    {118, "Zeichnung ganz löschen"},
};

constexpr TMenuItem kZeichnen[] = {
    {121, "&Punkt"},
    {109, "Punkt auf einer &Linie"},
    {149, "Punkt mit &Koordinaten (x|y)"},
    kSeparator,
    {126, "&Gerade aufziehen"},
    {127, "&Kreislinie aufziehen"},
    kSeparator,
    {125, "&Dreieck"},
    {131, "&N-Eck"},
    {154, "&Winkelbogen"},
};

constexpr TMenuItem kKonstruieren[] = {
    {132, "Sch&nittpunkt(e) zweier Linien"},
    {134, "S&ymmetrischer Punkt"},
    {133, "M&ittelpunkt"},
    kSeparator,
    {122, "&Strecke zwischen 2 Punkten"},
    {128, "Strecke &fester Länge"},
    kSeparator,
    {123, "&Gerade durch 2 Punkte"},
    {135, "&Mittelsenkrechte"},
    {136, "&Winkelhalbierende"},
    {137, "&Parallele"},
    {138, "&Lot / Senkrechte"},
    {139, "Gerade in &bestimmtem Winkel"},
    kSeparator,
    {124, "&Kreis durch Mittelpunkt und Kreispunkt"},
    {129, "Kreis mit bestimmtem &Radius"},
};

constexpr TMenuItem kMessen[] = {
    {156, "&Abstände messen"},
    {155, "&Winkelweite messen"},
    {157, "&Termeingabe ..."},
    kSeparator,
    {241, "&Koordinatensystem ..."},
    {242, "Punkt &fixieren"},
    {244, "Punkt auf &Gitterpunkt schieben"},
    {243, "Punktfixierung auf&heben"},
};

// The closing separator divides these fixed items from the macro entries appended at run time, so
// it has to stay last.
constexpr TMenuItem kMakro[] = {
    {141, "&Neues Makro erstellen"},     {147, "Makrobeschreibung &editieren"},
    {142, "&Vorhandenes Makro löschen"}, {143, "Makro &laden ..."},
    {144, "Makro &speichern ..."},       kSeparator,
};

constexpr TMenuItem kVerschiedenes[] = {
    {158, "&Ortslinie aufzeichnen"},
    {159, "Ortslinien lösche&n"},
    kSeparator,
    {152, "Punkt an Linie &binden"},
    {153, "Bindung eines Punktes &lösen"},
    kSeparator,
    {151, "&Rückblende"},
    {92, "&Konstruktionstext zeigen ..."},
    {90, "&Textbox einfügen"},
    kSeparator,
    {91, "&Menükonfiguration wählen ..."},
    {231, "&Einstellungen ..."},
};

// Numbers 161 and 164 to 166 serve directly as topic numbers: the main window passes them on to
// the help unchanged.
constexpr TMenuItem kHilfe[] = {
    {161, "&Index"},
    {162, "Hilfe zu einem Menü&befehl"},
    {163, "Hilfe zur &Windows-Hilfe"},
    kSeparator,
    {164, "&Grundlagen"},
    {165, "Das Orthex-&Fenster"},
    {166, "&Tastatur und Maus"},
    kSeparator,
    {169, "&Über Orthex..."},
};

// The order here sets both the order on the bar and the index of each pop-up. Makro is at index 5,
// which macroPopupIndex relies on; a pop-up inserted before it shifts that index.
constexpr TMenuPopup kPopups[] = {
    {"&Datei", kDatei},
    {"&Bearbeiten", kBearbeiten},
    {"&Zeichnen", kZeichnen},
    {"&Konstruieren", kKonstruieren},
    {"Me&ssen", kMessen},
    {"&Makro", kMakro},
    {"&Verschiedenes", kVerschiedenes},
    {"&Hilfe", kHilfe},
};

}  // namespace

// The span refers to constants that live as long as the program, so callers may keep it.
std::span<const TMenuPopup> MainMenuTable() {
    return kPopups;
}
