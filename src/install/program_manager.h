#pragma once
// The program manager service: groups of program items, driven by the old command strings
// "[CreateGroup(...)]", "[ShowGroup(...)]" and "[AddItem(...)]".

#include <string>
#include <vector>

class TProgramManager {
  public:
    virtual ~TProgramManager() = default;
    // False when there is no program manager at all; one without groups can still make one.
    virtual bool Available() const = 0;
    // The names of the existing groups; empty when there is no program manager.
    virtual std::vector<std::string> Groups() const = 0;
    // Carries out one command text; false when it cannot be handed over or carried out.
    virtual bool Execute(const std::string& command) = 0;
};
