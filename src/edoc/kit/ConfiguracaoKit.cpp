/*
 * Sets up fiscal components from the ini file of their kind and the loaded company's parameters,
 * and exports listed notes through an NF-e component. The public Configurar and Criar functions
 * meet in one routine, configura, so the kinds are all set up in the same order. The company's
 * parameters are shared state: a direct call of a Configurar function needs them loaded
 * beforehand, while the Criar functions load them first. The export walks one query, writes a file
 * per note and hands it on to a zip or to a list for merging.
 */
#include "edoc/kit/ConfiguracaoKit.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "edoc/common/GerenciadorEdoc.h"
#include "frame/FileRoutines.h"
#include "platform/core/Errors.h"
#include "platform/core/Settings.h"
#include "platform/database/Query.h"
#include "platform/office/ZipArchive.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {
namespace {

// The rows under this key must be in place before the export runs, since nothing here writes them.
constexpr int kChaveNotasExportacao = 25;

// Lets callers join a file name directly; a folder that already ends with the bar is not given a
// second one, and an empty text becomes "/".
QString comBarra(const QString& pasta) { return pasta.endsWith(u'/') ? pasta : pasta + u'/'; }

QString arquivoConfiguracao(TipoComponenteKit tipo)
{
    switch (tipo) {
    case TipoComponenteKit::NFe: return QStringLiteral("nfeConfig.ini");
    case TipoComponenteKit::CTe: return QStringLiteral("cteConfig.ini");
    case TipoComponenteKit::MDFe: return QStringLiteral("mdfeConfig.ini");
    case TipoComponenteKit::NFCe: return QStringLiteral("nfceConfig.ini");
    }
    // The switch has no default, so compilers can warn when a new kind lacks a file name; this
    // return is for values outside the enumeration.
    return {};
}

void configura(TspdComponente& componente)
{
    const QString arquivo = PastaConfiguracaoKit() + arquivoConfiguracao(componente.Tipo());
    // A missing file is not reported to the caller, and it also keeps the CNPJ and the certificate
    // from being set.
    if (!QFileInfo::exists(arquivo))
        return;
    // Comes before LoadConfig, so the update is already off when the file is read; the company's
    // values come after it, so that loading cannot replace them.
    componente.SetAtualizarArquivoServidores(false);
    componente.LoadConfig(arquivo);
    const ParametrosEdocCarregados& p = ParametrosEdoc();
    componente.SetCNPJ(p.cnpj);
    componente.SetUF(p.uf);
    componente.SetCaminhoCertificado(p.caminhoCertificado);
    componente.SetSenhaCertificado(p.senhaCertificado);
    if (!p.arquivoLogo.isEmpty())
        componente.SetLogotipoEmitente(p.arquivoLogo);
}

std::unique_ptr<TspdComponente> criaConfigurado(TipoComponenteKit tipo, int empresa)
{
    // Must precede configura, which reads the shared parameters. The company stays loaded
    // afterwards, for later readers too.
    CarregarParametrosEdocEmpresa(empresa);
    auto componente = CriaComponenteKit(tipo);
    configura(*componente);
    return componente;
}

// The key names the note's file: 44 digits, so no folder can be named
// through it.
QString chaveDoArquivo(const QString& chave)
{
    // Static, so the pattern is compiled once and not for each note. An empty key fails as well
    // and stops the export.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
    if (!digitos.match(chave).hasMatch())
        throw Exception(QStringLiteral("A chave de acesso \"%1\" da nota não é válida para nomear o seu arquivo.").arg(chave));
    return chave;
}

void gravaTexto(const QString& arquivo, const QString& texto)
{
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failed write
    // leaves an earlier file of that name as it was.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0 || !f.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, f.errorString()));
}

}  // namespace

QString PastaConfiguracaoKit()
{
    return comBarra(Settings::value(QStringLiteral("edoc"), QStringLiteral("pasta_componente"),
                                    QCoreApplication::applicationDirPath()));
}

void ConfigurarComponenteNFe(TspdNFe& componente) { configura(componente); }
void ConfigurarComponenteCTe(TspdCTe& componente) { configura(componente); }
void ConfigurarComponenteMDFe(TspdMDFe& componente) { configura(componente); }
void ConfigurarComponenteNFCe(TspdNFCe& componente) { configura(componente); }

std::unique_ptr<TspdNFe> CriarComponenteNFe(int empresa) { return criaConfigurado(TipoComponenteKit::NFe, empresa); }
std::unique_ptr<TspdNFCe> CriarComponenteNFCe(int empresa) { return criaConfigurado(TipoComponenteKit::NFCe, empresa); }

// The folder and the zip depend on `quantidade`, not on the rows the query returns, so the caller
// must pass the number of notes it listed.
void ImprimirDanfeCompactarXml(bool exportar, int tipo, int empresa, int quantidade, const QString& diretorio,
                               const QString& modelo)
{
    const bool danfe = tipo == 1;
    const auto componente = CriarComponenteNFe(empresa);
    const QString modeloDanfe = modelo.isEmpty() ? componente->GetDiretorioTemplates() + QStringLiteral("Danfe/retrato.rtm") : modelo;
    const bool varias = quantidade > 1;
    const QString destino = comBarra(diretorio);
    const QString pasta = varias ? PegaDiretorioTemporarioEdoc() : destino;

    std::unique_ptr<ZipArchiveWriter> zip;
    if (varias)
        zip = std::make_unique<ZipArchiveWriter>(destino + QStringLiteral("ArquivosCompactados - ")
                                                 + (danfe ? QStringLiteral("Danfe") : QStringLiteral("XML"))
                                                 + QStringLiteral(".zip"));

    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT /*PRG# 9100*/ N.CHAVE_ACESSO, N.ARQUIVO_NFE XML"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_NFE.NOTA_FISCAL N"));
    q.SQL.Add(QStringLiteral(" WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = %1)")
                  .arg(kChaveNotasExportacao));
    q.SQL.Add(QStringLiteral(" ORDER BY N.ID_NOTA_FISCAL"));
    q.Open();

    QStringList paraJuntar;
    for (q.First(); !q.Eof(); q.Next()) {
        // Trimmed first, because padding around the key would fail the 44-digit check; the check
        // comes before the key enters a path.
        const QString chave = chaveDoArquivo(q.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().trimmed());
        const QString xml = q.FieldByName(QStringLiteral("XML")).AsString();
        const QString membro = chave + (danfe ? QStringLiteral(".pdf") : QStringLiteral(".xml"));
        const QString arquivo = pasta + membro;
        if (danfe) {
            try {
                componente->ExportarDanfe(QStringLiteral("1"), xml, arquivo, modeloDanfe);
            } catch (const std::exception& e) {
                // Only the kit's failures get this prefix; a refused key or a failed XML write
                // goes up with its own message.
                throw Exception(QStringLiteral(" Falha ao obter a DANFE da NFe!\r") + QString::fromUtf8(e.what()));
            }
            if (!exportar)
                paraJuntar << arquivo;
            else if (zip)
                zip->AddFile(arquivo, membro);
        } else {
            gravaTexto(arquivo, xml);
            if (zip)
                zip->AddFile(arquivo, membro);
        }
    }
    q.Close();

    // Filled only for DANFEs that are not exported, so JuntaPDF is not called with an empty list.
    if (!paraJuntar.isEmpty()) {
        ShowMessage(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."));
        const QString nome = QStringLiteral("Danfe") + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss"))
                             + QStringLiteral(".pdf");
        AbreArquivo(JuntaPDF(paraJuntar, nome, PegaDiretorioTemporarioEdoc()));
    }
    // Closed before the message, so success is announced only once Close has returned.
    if (zip)
        zip->Close();
    if (exportar)
        ShowMessage(danfe ? QStringLiteral("Danfe(s) exportado(s) com sucesso!") : QStringLiteral("XML(s) exportado(s) com sucesso!"));
}

}  // namespace zelva::edoc
