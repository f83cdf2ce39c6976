#pragma once
// What the start-up measurements share: how long a started program idles
// before its steady memory is read, and how that memory is read.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

constexpr int SettleMs = 1500;

// VmRSS in kB from a /proc status file (this process's by default), -1 when unreadable.
inline long RssKb(const std::string &statusPath = "/proc/self/status")
{
    FILE *f = fopen(statusPath.c_str(), "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    while (fgets(line, sizeof line, f))
        if (strncmp(line, "VmRSS:", 6) == 0) {
            kb = strtol(line + 6, nullptr, 10);
            break;
        }
    fclose(f);
    return kb;
}
