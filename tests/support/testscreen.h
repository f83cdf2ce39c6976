#pragma once
// The screen of the window tests and the window pictures: the offscreen
// platform's own screen (800 x 800) is narrower than the main window, so the
// offscreen platform gets the screen of a common desktop, 1600 x 1000 as on the
// X server of the X tests, or the size TALLORY_TEST_SCREEN gives ("1366x768").
// Call it before the application exists; configDir holds the screen's file.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

inline void UseTestScreen(const QString &configDir)
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    const QStringList size = qEnvironmentVariable("TALLORY_TEST_SCREEN", "1600x1000").split('x');
    const int width = size.value(0).toInt(), height = size.value(1).toInt();
    QFile config(configDir + "/screen.json");
    if (width > 0 && height > 0 && config.open(QIODevice::WriteOnly)) {
        config.write(QStringLiteral(R"({"screens": [{"name": "offscreen", "x": 0, "y": 0, "width": %1, "height": %2,
                                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                         .arg(width)
                         .arg(height)
                         .toUtf8());
        config.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toLocal8Bit());
    }
}
