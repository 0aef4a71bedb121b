#pragma once
// The arithmetic of COPY_METER's bar: the bytes copied against "PlattenBedarf".

#include <string>

class TCopyMeterState {
  public:
    explicit TCopyMeterState(long total) : total_(total) {}

    void Advance(long n) { copied_ += n; }
    // copied ÷ total, at most 1; a total of 0 counts as reached by the first byte.
    double Fraction() const;
    // Right edge of the done part for a bar from left with the given width.
    int DoneRight(int left, int width) const;
    // The percentage as drawn on the bar: width 3, no decimals, then "%".
    std::string PercentText() const;

  private:
    long total_;
    long copied_ = 0;
};
