#pragma once
// The help viewer: topics of the help file keyed by context number (a command's own number).

// The request codes that the help message carries.
enum : unsigned {
    HELP_CONTEXT = 1,
    HELP_QUIT = 2,
    HELP_HELPONHELP = 4,
};

class THelp {
  public:
    virtual ~THelp() = default;
    // Each returns false when the help file or the topic is missing.
    virtual bool ShowTopic(int context) = 0;
    virtual bool ShowContents() = 0;
    virtual bool ShowHelpOnHelp() = 0;
    // Closes the viewer; false when it could not be reached.
    virtual bool Quit() = 0;
};
