#pragma once

#include <QString>
#include <cstdint>

// The crash marker of the applications: one key per application in section "Operation" of
// "Operate.log" in the data root's "backup/" folder, 1 while the application runs and 0 after
// a clean end. Keys: "Kakeibo", "Orb" (organizer, daily log and social book), "Ryori", "Life".
namespace common::basRegist {

// 0 when "Operate.log" does not exist, else the key's integer value (default 0).
int16_t FncGetOperateFlg(const QString& dataRoot, const QString& appKey);
// Creates data root + "backup/" when missing and writes the value as decimal text; other
// applications' keys stay as they are. false when the file cannot be written.
bool SubSetOperateFlg(const QString& dataRoot, const QString& appKey, uint8_t value);

// data root + "backup/Operate.log"
QString operateLogPath(const QString& dataRoot);

}  // namespace common::basRegist
