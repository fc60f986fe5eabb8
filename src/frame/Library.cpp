#include "frame/Library.h"

#include <memory>
#include <string>

#include <QApplication>

#include "frame/DataModuleLibrary.h"
#include "frame/DatabaseRoutines.h"
#include "frame/U_Erro.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "frame/search/C_PesquisaGlobal5Report.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Application.h"

namespace zelva {

TApplication* Application = nullptr;
TF_Erro* F_Erro = nullptr;
TDataModule_Library* DataModule_Library = nullptr;

namespace {

// Why the load failed, raised again by the host's first call.
std::string& falhaCarga()
{
    static std::string failure;
    return failure;
}

// "LANGUAGE" as an integer; 1 when absent or not one.
int idioma(const QString& value)
{
    bool ok = false;
    const int language = value.trimmed().toInt(&ok);
    return ok ? language : 1;
}

}  // namespace

void InicializaBiblioteca()
{
    if (!Application)
        Application = new TApplication;

    // The global objects, in the order the other units rely on.
    F_PesquisaGlobal = Application->CreateForm<TF_PesquisaGlobal>();
    F_PesquisaGlobal2 = Application->CreateForm<TF_PesquisaGlobal2>();
    F_PesquisaGlobal5 = Application->CreateForm<TF_PesquisaGlobal5>();
    F_PesquisaGlobal5Report = Application->CreateForm<TF_PesquisaGlobal5Report>();
    F_Erro = Application->CreateForm<TF_Erro>();
    DataModule_Library = Application->CreateForm<TDataModule_Library>();

    // The library's own date conversions (platform/core/DateTime) are fixed
    // to "dd/mm/yyyy"; the host's settings are not touched.
}

void CarregaBiblioteca() noexcept
{
    try {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            throw Exception(QStringLiteral("o programa que carregou a biblioteca não criou sua QApplication"));
        InicializaBiblioteca();
    } catch (const std::exception& e) {
        falhaCarga() = e.what();
    }
}

void DescarregaBiblioteca() noexcept
{
    if (!Application)
        return;
    // Without the host's QApplication (a process ending without unloading
    // the library) widgets can no longer be deleted; the process frees all.
    if (QCoreApplication::instance())
        delete Application;
    Application = nullptr;
    F_PesquisaGlobal = nullptr;
    F_PesquisaGlobal2 = nullptr;
    F_PesquisaGlobal5 = nullptr;
    F_PesquisaGlobal5Report = nullptr;
    F_Erro = nullptr;
    DataModule_Library = nullptr;
}

QString PegaParametrosSessao()
{
    TStrings linhas;
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("select * from zelva.zelva_session where name like '*BDE*%' order by n_value"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        linhas.Add(q.FieldByName(QStringLiteral("name")).AsString().remove(QStringLiteral("*BDE*"))
                   + QLatin1Char('=') + q.FieldByName(QStringLiteral("c_value")).AsString());
    q.Close();
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("delete zelva.zelva_session where name like '*BDE*%'"));
    q.ExecSQL();
    return linhas.Text();
}

void DBSync(db::Connection* handle)
{
    if (!falhaCarga().empty())
        throw Exception(QStringLiteral("A biblioteca não foi carregada: ") + QString::fromStdString(falhaCarga()));
    if (!DataModule_Library)
        throw Exception(QStringLiteral("A biblioteca já foi finalizada (LibExit)."));

    Application->OnException = [](const std::exception& e) {
        if (F_Erro)
            F_Erro->Translate(Application, e);
    };

    TDatabase& db = DataModule_Library->Database1;
    db.CloseDataSets();
    db.Close();
    db.SetHandle(handle);
    const QString parametros = PegaParametrosSessao();
    db.SetHandle(nullptr);
    db.Params.SetText(parametros);
    db.SetHandle(handle);

    DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(idioma(db.Params.Values(QStringLiteral("LANGUAGE"))));
}

void LibExit()
{
    // From now on no exception may reach the freed error dialog: the
    // application object's own handling takes over.
    if (Application)
        Application->OnException = nullptr;
    // The search dialogs go first; TF_PesquisaGlobal5Report is left to the
    // application object.
    delete std::exchange(F_PesquisaGlobal, nullptr);
    delete std::exchange(F_PesquisaGlobal2, nullptr);
    delete std::exchange(F_PesquisaGlobal5, nullptr);
    delete std::exchange(F_Erro, nullptr);
    delete std::exchange(DataModule_Library, nullptr);
}

void MostraFormulario(QDialog* form, bool modal, const std::function<TDateTime()>& localClock)
{
    const TDateTime servidor = PegaDataServidor();
    const TDateTime local = localClock();
    if (!modal) {
        Show(*form);
        return;
    }
    const std::unique_ptr<QDialog> owned(form);
    if (servidor - 0.125 > local || servidor + 0.125 < local)
        MessageDlg(QStringLiteral("Data/hora do servidor é muito diferente do computador local."), mtWarning, {mbOK});
    else
        ShowModal(*form);
}

}  // namespace zelva
