/*
 * Supplies a drawing object without geometry whose operations append their name and the object's
 * number to a log. Several probes can share one log, which then shows the order in which a drawing
 * called them. The caller owns the log and must keep it alive as long as the probes.
 */
#pragma once
// A minimal drawing object that records which of its operations ran, for tests of the
// collection and the base class without the geometry of a real family.

#include <string>
#include <vector>

#include "model/drawing.h"
#include "model/geo_object.h"

class TProbe : public TGeoObject {
  public:
    TProbe(TDrawing& d, std::int16_t probeKind, std::vector<std::int16_t> parentsFirstLast,
           std::vector<std::string>* log, bool visible = true)
        : TGeoObject(d, visible), log_(log) {
        kind = probeKind;
        // Parents are added from last to first: for {4, 7}, AddParent gets 7 and then 4.
        for (auto it = parentsFirstLast.rbegin(); it != parentsFirstLast.rend(); ++it) {
            AddParent(*it);
        }
    }
    std::int16_t StreamType() const override { return 0; }
    std::string Describe() const override { return "probe " + std::to_string(Number()); }
    double DistanceTo(int, int) override { return hitDistance = distance; }
    void SetStyle(std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
    void Recompute() override { Note("recompute"); }
    void ScaleAbout(double, double, double) override { Note("scale"); }
    void Translate(double, double) override { Note("translate"); }
    void Draw() override {
        // A probe that is not shown leaves no entry.
        if (IsShown()) {
            Note("draw");
        }
    }
    void Update() override { Note("update"); }
    void Withdraw() override {
        // Noted before the base class acts, so this entry precedes whatever that call causes.
        Note("withdraw");
        TGeoObject::Withdraw();
    }
    void Reinstate() override {
        Note("reinstate");
        TGeoObject::Reinstate();
    }

    double distance = 10000;

  private:
    void Note(const std::string& what) {
        // A null log turns recording off.
        if (log_) {
            log_->push_back(what + " " + std::to_string(Number()));
        }
    }
    std::vector<std::string>* log_;
};
