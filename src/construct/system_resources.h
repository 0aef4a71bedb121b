#pragma once
// The figures of the system resources box (Ctrl+S), taken from the kernel's memory report.

#include <string>
#include <string_view>

// Caption of the box.
inline constexpr char systemResourcesCaption[] = "System-Ressourcen";

// The box text from the contents of /proc/meminfo: free memory, memory available after the
// caches are reclaimed (the largest block one could get), and as percentages the available
// share of memory, the free share of swap space (100 without swap), and the smaller of the two
// as the system figure. Missing lines count as 0.
std::string SystemResourcesText(std::string_view meminfo);

// The contents of /proc/meminfo, empty when it cannot be read.
std::string ReadMemInfo();
