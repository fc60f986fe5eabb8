// Any bytes as a bank's return file, read by each of the library's return
// readers through the host's form, as the host calls them: a reading either
// fills Q_Retorno or fails, and after a failed reading Q_Retorno holds no row
// (the host would apply whatever it holds). The first byte picks the reader.

#include <dlfcn.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "FuzzSupport.h"
#include "host/interface/U_Processar_Retorno.h"
#include "platform/core/Errors.h"
#include "platform/core/ExportRegistry.h"
#include "platform/database/Database.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/ui/Dialogs.h"

namespace {

using namespace zelva;
using zelva::fuzz::finding;
using Reader = void (*)(std::intptr_t);

// Every message a reader shows is answered as a user closing it would.
class Dismisser : public DialogResponder {
public:
    TModalResult answer(const DialogRequest&) override { return mrCancel; }
};

struct Host {
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> session;
    TDatabase database{QStringLiteral("Data_Base")};
    Dismisser dismisser;
    DialogResponderScope scope{dismisser};
    std::unique_ptr<TF_Processar_Retorno> form;
    std::vector<std::pair<QString, Reader>> readers;
    QString file = dir.filePath(QStringLiteral("retorno.ret"));

    Host()
    {
        QStringList scripts;
        const QDir schema(QStringLiteral(ZELVA_SOURCE_DIR "/db/schema"));
        for (const QString& name : schema.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            scripts << schema.absoluteFilePath(name);
        const QString db = dir.filePath(QStringLiteral("retorno.db"));
        embedded::EmbeddedConnection::create(db, scripts, QStringLiteral("fuzz"));
        session = embedded::EmbeddedConnection::open(db, QStringLiteral("ZELVA"), QStringLiteral("fuzz"));
        session->runScript(QStringLiteral(
            "INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (1, 1, 1, 1);\n"));
        database.SetHandle(session.get());
        form = std::make_unique<TF_Processar_Retorno>();
        for (const ExportEntry& entry : ExportRegistry::instance().entries(ExportKind::ReturnReader))
            if (void* function = dlsym(RTLD_DEFAULT, entry.name.toLatin1().constData()))
                readers.emplace_back(entry.key, reinterpret_cast<Reader>(function));
        if (readers.empty())
            finding(QStringLiteral("no return reader is registered"));
    }
};

Host& host()
{
    static Host h;
    return h;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    (void)host();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    Host& h = host();
    const auto& [key, reader] = h.readers[data[0] % h.readers.size()];
    {
        QFile out(h.file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            finding(QStringLiteral("cannot write the return file"));
        out.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }
    h.form->Edit2->setText(h.file);
    TF_Processar_Retorno* variable = h.form.get();
    try {
        reader(reinterpret_cast<std::intptr_t>(&variable));
    } catch (const Exception&) {
        TQuery& rows = h.form->Q_Retorno;
        if (rows.Active() && rows.RecordCount() > 0)
            finding(QStringLiteral("a failed reading left rows in Q_Retorno (") + key + u')');
    }
    return 0;
}
