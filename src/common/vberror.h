#pragma once
// A failure carried to the caller with the number and texts the user would see.
#include <QString>
#include <stdexcept>

struct VbError : std::runtime_error {
    VbError(int number, QString source, QString description)
        : std::runtime_error(description.toStdString()), number(number),
          source(std::move(source)), description(std::move(description)) {}
    int number;
    QString source;
    QString description;
};
