#pragma once
// The settings files' parsed texts, kept between reads: a file is read and decoded again only
// when its size, modification time or inode differ from the last read, so a value looked up at
// every datagram or timer tick costs a stat. Each value looked up is kept with its file's entry.

#include <QString>

#include <cstdint>
#include <optional>

namespace platform {

class IniText;

// The value of section/key in file as IniText reads it, or nothing for a missing key; a file
// that cannot be stat'ed or read gives nothing and nothing is kept of it.
struct IniLookup {
    bool fileRead = false;
    std::optional<QString> value;
};
IniLookup CachedIniValue(const QString& file, const QString& section, const QString& key);

// The file's decoded text (nothing when it cannot be read), from the cache when unchanged.
std::optional<QString> CachedIniText(const QString& file);

// Records text as the file's content just written, so the next read need not read it back.
void StoreIniText(const QString& file, const QString& text);

// How many times a file was read from disk and decoded since the program started.
std::uint64_t IniFileReads();

}  // namespace platform
