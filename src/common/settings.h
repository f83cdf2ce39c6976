#pragma once
// The per-user settings store: application "Tallory", a section is a group.
#include <QString>

QString GetSetting(const QString &section, const QString &key, const QString &defaultValue = QString());
void SaveSetting(const QString &section, const QString &key, const QString &value);
void DeleteSetting(const QString &section, const QString &key);

// A stored flag: a non-zero number or "True" reads true, "0" or "False" false;
// an unset key or any other text reads as the default.
bool GetBoolSetting(const QString &section, const QString &key, bool defaultValue);

// The angle unit that the flags "Options"/"Trig1".."Trig3" choose, each read
// as GetBoolSetting reads it ("Trig1" true when unset, the others false):
// degrees when "Trig1" is true, else gradians when "Trig2" is, else radians
// when "Trig3" is; None when none is true.
enum class AngleUnit { None, Degrees, Gradians, Radians };
AngleUnit ReadAngleUnit();
