#pragma once
// Base class of every drawing object. Objects refer to each other only by number; the drawing
// resolves numbers at the moment of use.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/number_list.h"
#include "platform/streamable.h"

class TDrawing;
class TModelContext;

enum : std::uint16_t {
    OF_MARK = 0x0001,
    OF_LABELLED = 0x0004,
    OF_HIGHLIGHT = 0x0010,
    OF_MACRO = 0x0020,
    OF_BLINK = 0x0040,
    OF_DRAGGING = 0x0080,
    OF_TEMP_SHOWN = 0x0100,
    OF_VISIBLE = 0x0200,
    OF_OWN_LINE = 0x0400,
    OF_IN_RANGE = 0x1000,
    OF_DEFINED = 0x2000,
};

// These rely on 0x4000 and 0x8000 never being set.
inline bool FlagsDefined(std::uint16_t flags) {
    return flags > 0x1FFF;
}
inline bool FlagsDisplayable(std::uint16_t flags) {
    return flags >= 0x3100;
}

class TGeoObject : public TStreamable {
  public:
    ~TGeoObject() override = default;
    TGeoObject(const TGeoObject&) = delete;
    TGeoObject& operator=(const TGeoObject&) = delete;

    TDrawing& Drawing() const { return *drawing_; }
    TModelContext& Context() const;
    std::int16_t Number() const { return number_; }

    // What destruction does while the object is still whole: erase its picture and leave its
    // parents. The drawing calls it before it frees an object.
    virtual void Dismantle();
    void Store(TStream& s) const override;
    virtual bool ParentsUpdated() const;
    // Asked only of the classes whose equivalence depends on a value or a term text.
    virtual bool SameParameter(double value, std::string_view term) const;
    virtual void AddParent(std::int16_t n);
    virtual void Withdraw();
    virtual void Reinstate();
    virtual std::string Describe() const = 0;
    virtual double DistanceTo(int x, int y) = 0;
    virtual void SelectOwnPen();
    virtual void SelectStatePen();
    // A negative value keeps the current setting.
    virtual void SetStyle(std::int16_t colour, std::int16_t width, std::int16_t lineStyle,
                          std::int16_t pointStyle) = 0;
    virtual void MarkDependants(bool withFriends);
    virtual void UnmarkDependants();
    virtual void Recompute() = 0;
    virtual void ScaleAbout(double cx, double cy, double k) = 0;
    virtual void Rescale(double cx, double cy, double k);
    virtual void Translate(double dx, double dy) = 0;
    virtual void Draw() = 0;
    virtual void Erase();
    virtual void Update();
    virtual void SetVisible(bool visible);
    virtual void ShowName(bool show);
    virtual void Highlight(bool withDependants);
    virtual void Unhighlight();
    // Distance measures draw their own dimension line when no shown segment joins their
    // points; segments switch it.
    virtual void SetOwnLine(bool /*ownLine*/) {}
    // A parent was renamed: measures take names built from the new one.
    virtual void ParentRenamed() {}

    bool IsShown() const;
    bool IsDefined() const { return FlagsDefined(flags); }
    bool IsDisplayable() const { return FlagsDisplayable(flags); }
    void RemoveParent(std::int16_t n);
    bool HasParent(std::int16_t n) const;
    // Number of parents from parent 1 up to the first 0 entry.
    int ParentCount() const;
    TGeoObject* ChildAt(std::size_t i) const;
    // The object |parent i| (i from 0), or null.
    TGeoObject* Parent(int i) const;
    void AutoName(char letter);
    void SetName(std::string_view text);
    // The name, or an empty text.
    std::string NameText() const { return name.value_or(std::string()); }
    // The name of parent i (from 0), or an empty text.
    std::string ParentName(int i) const;
    void Blink();

  private:
    // What walks along the relations reads comes first, within one cache line's length.
    TDrawing* drawing_;
    std::int16_t number_ = 0;

  public:
    std::int16_t kind = 0;
    std::uint16_t flags = 0;
    std::int16_t parents[3] = {0, 0, 0};
    TNumberList children{5, 5};
    std::int16_t colour = 0;
    std::int16_t lineStyle = 0;
    std::int16_t penWidth = 1;
    std::int16_t pen = 1;
    std::int16_t brush = 1;
    std::int16_t style = 2;
    std::optional<std::string> name;
    double hitDistance = 0;

  protected:
    // New object: takes the drawing's next number.
    TGeoObject(TDrawing& drawing, bool visible);
    // Reads the base record; the drawing is the one being loaded.
    explicit TGeoObject(TStream& s);

    // The destruction steps behind erasing: leave every parent.
    void LeaveParents();
    // Stores colour, pen width and line style where they are not negative and derives the pen
    // from them: what restyling does to every object drawn with lines.
    void SetLineStyle(std::int16_t newColour, std::int16_t width, std::int16_t newLineStyle);
    // Description format `text` filled with the given texts in order of its %s.
    static std::string FormatText(int text, std::initializer_list<std::string> args);

  private:
    friend class TDrawing;

    // The name changes, with its label when it has one.
    void RenameSteps(std::string_view text);
};

// Makes the name label that fits the owner's kind (none for kinds without labels). The label
// classes register it; until then ShowName creates nothing. Gives back the factory it replaces.
using TLabelFactory = std::unique_ptr<TGeoObject> (*)(TGeoObject& owner);
TLabelFactory SetLabelFactory(TLabelFactory factory);

// The objects' string-table texts with %s placeholders, filled in order.
std::string FillFormat(std::string_view format, std::initializer_list<std::string> args);
