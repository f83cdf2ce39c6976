#include "common/settings.h"

#include <QSettings>

namespace {
QSettings store() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tallory", "Tallory"); }
QString path(const QString &section, const QString &key) { return section + '/' + key; }

bool boolOfText(const QString &stored, bool defaultValue)
{
    const QString text = stored.trimmed();
    if (text.compare("True", Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare("False", Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? number != 0.0 : defaultValue;
}
}  // namespace

QString GetSetting(const QString &section, const QString &key, const QString &defaultValue)
{
    const QVariant v = store().value(path(section, key));
    return v.isValid() ? v.toString() : defaultValue;
}

void SaveSetting(const QString &section, const QString &key, const QString &value)
{
    QSettings settings = store();
    const QString name = path(section, key);
    // Writing rewrites the whole file (a lock, two syncs and a rename); the
    // tip of the day writes its unchanged key on every start.
    const QVariant stored = settings.value(name);
    if (stored.typeId() == QMetaType::QString && stored.toString() == value)
        return;
    settings.setValue(name, value);
}

void DeleteSetting(const QString &section, const QString &key)
{
    store().remove(path(section, key));
}

bool GetBoolSetting(const QString &section, const QString &key, bool defaultValue)
{
    return boolOfText(GetSetting(section, key), defaultValue);
}

AngleUnit ReadAngleUnit()
{
    // The evaluator reads the unit for every bracket group with an angle. One
    // long-lived settings object sees every change this program makes at once
    // (the settings objects of one file share their state), and a read costs a
    // fraction of a microsecond instead of the tens that building one takes.
    static QSettings reader(QSettings::NativeFormat, QSettings::UserScope, "Tallory", "Tallory");
    auto flag = [](const char *key, bool defaultValue) {
        return boolOfText(reader.value(path(QStringLiteral("Options"), QLatin1String(key))).toString(), defaultValue);
    };
    if (flag("Trig1", true))
        return AngleUnit::Degrees;
    if (flag("Trig2", false))
        return AngleUnit::Gradians;
    if (flag("Trig3", false))
        return AngleUnit::Radians;
    return AngleUnit::None;
}
