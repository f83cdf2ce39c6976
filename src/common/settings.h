#pragma once
// The per-user settings store: application "Tallory", a section is a group.
#include <QString>

QString GetSetting(const QString &section, const QString &key, const QString &defaultValue = QString());
void SaveSetting(const QString &section, const QString &key, const QString &value);
void DeleteSetting(const QString &section, const QString &key);

// A stored flag: a non-zero number or "True" reads true, "0" or "False" false;
// an unset key or any other text reads as the default.
bool GetBoolSetting(const QString &section, const QString &key, bool defaultValue);
