#pragma once
// A row of a server's default cvars, and the tables of them, each in its own file. A game's server
// loads its layers in order; a later row replaces an earlier one of the same name.

#include <span>

namespace simserver {

enum CvarFlag : unsigned {
    kCvarPlain = 0,
    kCvarServerInfo = 1u << 0,  // listed by `serverinfo`
    kCvarReadOnly = 1u << 1,    // refused from the console
    kCvarLatched = 1u << 2,     // a new value waits for the next map load
};

struct CvarDefault {
    const char* name;
    const char* value;
    unsigned flags;
};

std::span<const CvarDefault> commonCvars();  // all four games
std::span<const CvarDefault> dvarCvars();    // Call of Duty 2 and 4
std::span<const CvarDefault> codCvars();     // Call of Duty, and under United Offensive
std::span<const CvarDefault> codUoCvars();
std::span<const CvarDefault> cod2Cvars();
std::span<const CvarDefault> cod4Cvars();

}  // namespace simserver
