#include "platform/dotmatrix/RawPrintQueue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/core/Errors.h"
#include "platform/core/Settings.h"
#include "platform/shell/FileOpener.h"

namespace zelva {
namespace {

// How long the queue may take to answer before the send counts as failed.
constexpr int kEsperaFilaMs = 30000;

// The CUPS client. "-o raw" keeps the queue's filters off the bytes, so the
// printer gets its control codes; "--" keeps a name beginning with a dash
// from reading as an option. lp returns once the queue took the file (or
// refused it), so its exit status is the outcome.
class SpoolerQueue : public RawPrintQueue {
public:
    QueueOutcome send(const QString& path, const QString& title) override
    {
        const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
        if (lp.isEmpty())
            return {false, QStringLiteral("o programa lp (CUPS) não está instalado")};
        QStringList arguments;
        if (const QString fila = RawPrintQueueName(); !fila.isEmpty())
            arguments << QStringLiteral("-d") << fila;
        if (!title.isEmpty())
            arguments << QStringLiteral("-t") << title;
        arguments << QStringLiteral("-o") << QStringLiteral("raw") << QStringLiteral("--") << path;
        QProcess processo;
        processo.start(lp, arguments);
        if (!processo.waitForStarted(kEsperaFilaMs))
            return {false, QStringLiteral("não foi possível executar ") + lp + QStringLiteral(": ") + processo.errorString()};
        if (!processo.waitForFinished(kEsperaFilaMs)) {
            processo.kill();
            processo.waitForFinished();
            return {false, QStringLiteral("a fila de impressão não respondeu")};
        }
        const QString resposta = QString::fromLocal8Bit(processo.readAllStandardError()).trimmed();
        if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0)
            return {false, resposta.isEmpty() ? QStringLiteral("a fila de impressão recusou o arquivo") : resposta};
        return {true, QString::fromLocal8Bit(processo.readAllStandardOutput()).trimmed()};
    }
};

RawPrintQueue*& installedQueue()
{
    static RawPrintQueue* queue = nullptr;
    return queue;
}

}  // namespace

RawPrintQueueScope::RawPrintQueueScope(RawPrintQueue& queue) : m_previous(installedQueue())
{
    installedQueue() = &queue;
}

RawPrintQueueScope::~RawPrintQueueScope() { installedQueue() = m_previous; }

QueueOutcome RecordingRawPrintQueue::send(const QString& path, const QString& title)
{
    QFile arquivo(path);
    Sent enviado{QFileInfo(path).fileName(), title, {}};
    if (arquivo.open(QIODevice::ReadOnly))
        enviado.content = arquivo.readAll();
    sent.push_back(std::move(enviado));
    return m_answer;
}

RawPrintQueue& CurrentRawPrintQueue()
{
    static SpoolerQueue spooler;
    return installedQueue() ? *installedQueue() : spooler;
}

QString RawPrintQueueName() { return Settings::value(QStringLiteral("matricial"), QStringLiteral("fila")).trimmed(); }

QueueOutcome SendFileToRawQueue(const QString& path, const QString& title)
{
    const QString checked = CheckedFilePath(path);
    if (checked.isEmpty())
        return {false, QStringLiteral("o arquivo ") + path + QStringLiteral(" não existe")};
    return CurrentRawPrintQueue().send(checked, title);
}

QueueOutcome SendTextToRawQueue(const QByteArray& content, const QString& fileName)
{
    // QTemporaryDir makes the folder for this user alone (mode 0700) under a
    // name no one can guess, and removes it with the file on leaving.
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/zelva-impressao-XXXXXX"));
    if (!pasta.isValid())
        throw Exception(QStringLiteral("Não foi possível criar a pasta de impressão: ") + pasta.errorString());
    const QString caminho = pasta.filePath(QFileInfo(fileName).fileName());
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(content) != content.size() || !arquivo.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": ")
                        + arquivo.errorString());
    return SendFileToRawQueue(caminho, QFileInfo(fileName).fileName());
}

}  // namespace zelva
