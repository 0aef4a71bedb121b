#pragma once
// Choosing the points whose tracks the next drag records: one point, or several while Shift
// was held at the first pick, until OKAY_FERTIG. The recording drag itself runs in the idle
// mode of the interaction, which follows the model context's locusState.

#include <cstdint>
#include <vector>

class TConstructModes;

class TLocusRecording {
  public:
    explicit TLocusRecording(TConstructModes& modes) : modes_(modes) {}

    // Command 158.
    void Start();
    // Completion of mode 158 with the picked point.
    void Picked(std::int16_t point, bool shift);
    // The OKAY_FERTIG button while points are chosen.
    void Ready();
    // Command 159.
    void DeleteAll();

  private:
    void Finish();

    TConstructModes& modes_;
    std::vector<std::int16_t> chosen_;
};
