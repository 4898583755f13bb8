#pragma once

#include <map>
#include <string>
#include <vector>

#include <QJsonObject>

#include "platform/files.h"

// Reading the logs that the tests' servers write, one JSON object a line.
namespace zandor::test {

/// The lines that are complete.
std::vector<QJsonObject> readJsonLines(const Path& log);

std::string textIn(const QJsonValue& value);
std::string base64In(const QJsonValue& value);
std::vector<std::string> textsIn(const QJsonValue& array);
std::map<std::string, std::string> textMapIn(const QJsonValue& object);

}  // namespace zandor::test
