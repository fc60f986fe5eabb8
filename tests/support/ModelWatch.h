#pragma once

#include <memory>
#include <vector>

#include <QAbstractItemModelTester>
#include <QStringList>

namespace zelva::test {

// Runs Qt's model tester over the models it is given for as long as it
// lives; the tester reports through Qt's warnings of its own category, which
// are kept here (a model that breaks its contract shows as one). One watch
// at a time.
class ModelWatch {
public:
    ModelWatch() : m_previous(qInstallMessageHandler(&ModelWatch::keep)) { seen().clear(); }
    ~ModelWatch()
    {
        m_testers.clear();
        qInstallMessageHandler(m_previous);
    }
    ModelWatch(const ModelWatch&) = delete;
    ModelWatch& operator=(const ModelWatch&) = delete;

    void watch(QAbstractItemModel* model)
    {
        m_testers.push_back(
            std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Warning));
    }
    // What the testers warned of so far.
    [[nodiscard]] static QStringList& seen()
    {
        static QStringList messages;
        return messages;
    }
    [[nodiscard]] static std::string report() { return seen().join(QLatin1Char('\n')).toStdString(); }

private:
    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type != QtDebugMsg && type != QtInfoMsg && context.category
            && qstrcmp(context.category, "qt.modeltest") == 0)
            seen() << text;
    }
    QtMessageHandler m_previous;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

}  // namespace zelva::test
