#pragma once
// The replay: the construction shown object by object in the order of creation, each step
// explained in the status bar. The interaction keeps the position in stepStart.

class TConstructModes;

class TReplay {
  public:
    explicit TReplay(TConstructModes& modes) : modes_(modes) {}

    // Command 151.
    void Start();
    // Return, Space or a click: the next defined object, or the end after the last.
    void Step();
    // Escape during the replay.
    void Escape();

  private:
    void Describe(int index);

    TConstructModes& modes_;
};
