#pragma once

#include <QByteArray>

namespace zelva::test {

// Settings read the environment first: a test names its own values, for
// its own scope.
class EnvScope {
public:
    EnvScope(const char* name, const QByteArray& value) : m_name(name) { qputenv(name, value); }
    ~EnvScope() { qunsetenv(m_name); }
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;

private:
    const char* m_name;
};

}  // namespace zelva::test
