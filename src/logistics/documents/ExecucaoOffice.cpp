/*
 * Turns an office model into numbered, filled-in copies and shows or prints them. Inicia must
 * succeed first, since it makes the folder that every copy is written to; the merging methods then
 * walk query rows, turn each into a table of marker values and write one file per row through
 * novaCopia. The run's state is the folder and the list of copies, and the length of that list
 * numbers the next file. Fecha drops both, and Inicia calls it before starting anew.
 */
#include "logistics/documents/ExecucaoOffice.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "frame/AnexosArquivo.h"
#include "logistics/documents/FontesDados.h"
#include "logistics/documents/ModeloDocumentoSql.h"
#include "platform/core/Decimal.h"
#include "platform/core/Errors.h"
#include "platform/core/PrivateFolder.h"
#include "platform/core/Settings.h"
#include "platform/database/Query.h"
#include "platform/shell/FileOpener.h"
#include "platform/shell/FilePrinter.h"
#include "platform/ui/Dialogs.h"

namespace zelva::documentos {

namespace {

// Seconds to wait for the spooler when the setting gives no usable number.
constexpr int kEsperaImpressao = 60;

int esperaImpressao()
{
    bool ok = false;
    const int segundos =
        Settings::value(QStringLiteral("documentos"), QStringLiteral("espera_impressao")).trimmed().toInt(&ok);
    // Text that is not a whole number clears ok, and zero or a negative is refused too: " 90 "
    // gives 90, while "0" and "2m" give 60.
    return ok && segundos > 0 ? segundos : kEsperaImpressao;
}

}  // namespace

// The format is judged from the model's bytes, not its file name. CopiasImpressao and the warnings
// below compare against these exact words.
QString SoftwareDoModelo(const QByteArray& modelo)
{
    switch (OfficeFormatOf(modelo)) {
    case OfficeFormat::Word: return QStringLiteral("WORD");
    case OfficeFormat::OpenDocument: return QStringLiteral("OPENOFFICE");
    case OfficeFormat::None: break;
    }
    return QStringLiteral("NENHUM");
}

QString TextoMarcador(const TField& campo)
{
    if (campo.IsNull())
        return {};
    switch (campo.DataType()) {
    case TFieldType::Integer:
    // Going through a decimal rather than a double keeps binary rounding out of the text; then the
    // point becomes a comma, with no thousands separator: 24018.95 gives "24018,95".
    case TFieldType::Float: return campo.AsDecimal().normalized().toString().replace(u'.', u',');
    default: return campo.AsString();
    }
}

// Reads the row the cursor is on and does not move it; Mescla does the stepping.
QHash<QString, QString> ValoresLinha(TQuery& consulta)
{
    QHash<QString, QString> valores;
    for (int i = 0; i < consulta.FieldCount(); ++i) {
        TField& campo = consulta.Fields(i);
        // Inserting replaces an existing key, so of two columns whose names differ only in case,
        // the later one's value stays.
        valores.insert(campo.FieldName().toUpper(), TextoMarcador(campo));
    }
    return valores;
}

// Only OpenOffice corrects the number: 0 becomes 1 there, while for any other software it passes
// through unchanged.
int CopiasImpressao(const QString& software, int copiasDialogo)
{
    if (software == u"OPENOFFICE")
        return copiasDialogo > 0 ? copiasDialogo : 1;
    return copiasDialogo;
}

QString NomeCopia(const QString& nomeArquivo, int n, OfficeFormat formato)
{
    const QString extensao = OfficeExtension(formato);
    // A blank stored name still yields a file: with number 0 and the Word format,
    // "documento0.docx".
    QString nome = nomeArquivo.trimmed().isEmpty() ? QStringLiteral("documento") : anexos::NomeLocal(nomeArquivo);
    // Case is ignored and the last occurrence is taken, so "Contrato.DOCX" with number 2 loses its
    // old ending and becomes "Contrato2.docx".
    const qsizetype onde = nome.lastIndexOf(extensao, -1, Qt::CaseInsensitive);
    if (onde >= 0 && !extensao.isEmpty())
        nome.remove(onde, extensao.size());
    return nome + QString::number(n) + extensao;
}

// Constructor and destructor are defined here because the header only forward-declares
// QTemporaryDir, and the unique_ptr needs the complete type to delete it.
ExecucaoOffice::ExecucaoOffice() = default;

ExecucaoOffice::~ExecucaoOffice() = default;

QString ExecucaoOffice::PastaDocumentos()
{
    // The user id in the default name keeps the folders of two users of one machine apart.
    return Settings::value(QStringLiteral("documentos"), QStringLiteral("pasta"),
                           QDir(QDir::tempPath()).filePath(QStringLiteral("zelva-documentos-%1").arg(::getuid())));
}

bool ExecucaoOffice::Inicia(const QString& software, const QString& documentos)
{
    // Done before anything can fail, so a failed start leaves no copies of the previous run
    // behind.
    Fecha();
    try {
        preparePrivateFolder(documentos, QStringLiteral("Pasta dos documentos"));
        // QTemporaryDir replaces the XXXXXX with random characters, so runs sharing the documents
        // folder do not collide.
        auto pasta = std::make_unique<QTemporaryDir>(QDir(documentos).filePath(QStringLiteral("execucao-XXXXXX")));
        // QTemporaryDir reports failure through isValid instead of throwing; raising it here sends
        // both kinds of failure to the same warning.
        if (!pasta->isValid())
            throw Exception(pasta->errorString());
        // Stored only once valid, so Iniciada is true only when the folder was really made.
        m_pasta = std::move(pasta);
    } catch (const Exception&) {
        AvisaInicio(software);
        return false;
    }
    return true;
}

QString ExecucaoOffice::Pasta() const { return m_pasta ? m_pasta->path() : QString(); }

QString ExecucaoOffice::novaCopia(const OfficeModel& modelo, const QString& nomeArquivo,
                                  const QHash<QString, QString>& valores)
{
    if (!m_pasta)
        throw Exception(QStringLiteral("A execução do documento não foi iniciada."));
    // The number is the count of copies made so far in the run: after three copies the next one
    // gets 3, whichever query or call it comes from, so names do not clash.
    const QString caminho =
        QDir(m_pasta->path()).filePath(NomeCopia(nomeArquivo, int(m_copias.size()), modelo.Format()));
    modelo.WriteCopy(caminho, valores);
    // Listed only after the write returns; a copy whose writing throws is not shown or printed
    // later.
    m_copias << caminho;
    return caminho;
}

QStringList ExecucaoOffice::Mescla(const OfficeModel& modelo, const QString& nomeArquivo,
                                   const std::vector<TQuery*>& consultas)
{
    QStringList feitas;
    // A query without rows adds no copy, and each query is left past its last row.
    for (TQuery* consulta : consultas)
        for (consulta->First(); !consulta->Eof(); consulta->Next())
            feitas << novaCopia(modelo, nomeArquivo, ValoresLinha(*consulta));
    return feitas;
}

void ExecucaoOffice::MesclaModelo(const OfficeModel& modelo, const QString& nomeArquivo, int idModelo,
                                  const FontesDados& fontes, Abertura abertura)
{
    TQuery mestres;
    mestres.SQL.SetText(SqlConsultasMestreModelo());
    mestres.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsInteger(idModelo);
    mestres.Open();
    // The model has no master set listed, so it is copied with its markers untouched.
    if (mestres.IsEmpty()) {
        CopiaSemDados(modelo, nomeArquivo);
        return;
    }
    std::vector<TQuery*> consultas;
    for (; !mestres.Eof(); mestres.Next())
        if (FonteDados* fonte = fontes.Acha(mestres.FieldByName(QStringLiteral("NOME")).AsString())) {
            // Closing first makes the test below open the query again and fetch fresh rows; with
            // MantemAbertas an open query keeps the rows it has.
            if (abertura == Abertura::Reabre)
                fonte->consulta->Close();
            if (!fonte->consulta->Active())
                fonte->consulta->Open();
            // Borrowed pointers: the queries stay owned by their sources and are used only during
            // this call.
            consultas.push_back(fonte->consulta.get());
        }
    Mescla(modelo, nomeArquivo, consultas);
}

QStringList ExecucaoOffice::CopiaSemDados(const OfficeModel& modelo, const QString& nomeArquivo)
{
    return {novaCopia(modelo, nomeArquivo, {})};
}

void ExecucaoOffice::Mostra(const QStringList& copias) const
{
    // A copy that does not open is warned about and the loop goes on to the next, unlike printing.
    for (const QString& copia : copias)
        if (!OpenWithDesktop(copia))
            MessageDlg(QStringLiteral("Não foi possível abrir o documento ") + QFileInfo(copia).fileName()
                           + QStringLiteral(": nenhum programa do sistema o abriu."),
                       mtWarning, {mbOK});
}

bool ExecucaoOffice::Imprime(const QStringList& copias, const QString& fila, int copiasImpressao) const
{
    const PrintRequest pedido{fila, copiasImpressao, esperaImpressao()};
    for (const QString& copia : copias)
        if (!PrintWithSpooler(copia, pedido)) {
            MessageDlg(QStringLiteral("Não foi possível imprimir o documento ") + QFileInfo(copia).fileName()
                           + QStringLiteral(": a fila de impressão não o recebeu."),
                       mtWarning, {mbOK});
            // Copies already handed over stay with the spooler: if the third of five is refused,
            // two were sent and the last two are not tried.
            return false;
        }
    return true;
}

void ExecucaoOffice::Fecha()
{
    // Deleting the QTemporaryDir removes the folder with its files. Clearing the list restarts the
    // numbering at 0. With no run open both steps do nothing.
    m_pasta.reset();
    m_copias.clear();
}

void ExecucaoOffice::AvisaConcluido()
{
    MessageBox(QStringLiteral("Processo Concluído!"), QStringLiteral(".:: Aviso ::."), MB_ICONINFORMATION);
}

void ExecucaoOffice::AvisaProblemaModelo()
{
    MessageBox(QStringLiteral("Problemas ao buscar o modelo. Verifique o cadastro de modelos!"),
               QString::fromUtf8(kCaptionAdvertencia), MB_ICONERROR);
}

void ExecucaoOffice::AvisaSemSoftware()
{
    MessageBox(QStringLiteral("Não existe nenhum Software necessário para visualizar o documento!\r"
                              "Verifique a instalação do Microsoft Office ou OpenOffice"),
               QString::fromUtf8(kCaptionAdvertencia), MB_ICONERROR);
}

void ExecucaoOffice::AvisaInicio(const QString& software)
{
    // Any value other than "WORD" gets the OpenOffice text.
    MessageBox((software == u"WORD" ? QStringLiteral("Não foi possível iniciar o Microsoft Word.")
                                    : QStringLiteral("Não foi possível iniciar o OpenOffice."))
                   + QStringLiteral("\r\nVerifique se este software está instalado!"),
               QString::fromUtf8(kCaptionAdvertencia), MB_ICONWARNING);
}

void ExecucaoOffice::AvisaAcesso(const QString& software)
{
    MessageBox((software == u"WORD" ? QStringLiteral("Não foi possível acessar o modelo do Microsoft Word.")
                                    : QStringLiteral("Não foi possível acessar o modelo do OpenOffice."))
                   + QStringLiteral("\r\nVerifique se existe layout do modelo cadastrado ou se o mesmo não está sendo "
                                    "visualizado!"),
               QString::fromUtf8(kCaptionAdvertencia), MB_ICONWARNING);
}

}  // namespace zelva::documentos
