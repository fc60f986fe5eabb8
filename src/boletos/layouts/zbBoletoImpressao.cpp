/*
 * Picks the layout for a title's bank, has it filled and sends its pages to the printer, the
 * preview, a PDF or an image. These outputs all go through PreparaLeiaute, which hands back a
 * filled layout that lives until the calling function is done with it. A generated PDF's name is
 * reserved on disk first, then entered in a process-wide set, then written; what is still in the
 * set at a normal exit is deleted. GravaBoletoPDF takes ready bytes instead and enters its file
 * after writing. The set and the table of folder sweeps are shared between threads, each under its
 * own mutex.
 */
#include "boletos/layouts/zbBoletoImpressao.h"

#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QSet>

#include "boletos/layouts/zbBoleto021.h"
#include "boletos/layouts/zbBoleto104.h"
#include "boletos/layouts/zbBoleto5.h"
#include "boletos/layouts/zbBoleto5SemRegistro.h"
#include "boletos/layouts/zbPreparaBoleto.h"
#include "frame/text/TextRoutines.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/core/PrivateFolder.h"
#include "platform/core/Settings.h"
#include "platform/core/WholeFile.h"
#include "platform/report/ReportPages.h"
#include "platform/report/U_Preview.h"

namespace zelva::boletos {
namespace {

// The PDFs this process wrote and has not discarded: removed when it ends,
// so no payer's data stays behind in the folder.
class ArquivosDoProcesso {
public:
    // Takes no lock, so no other thread may still use the set when statics are destroyed. A
    // process that is killed does not get here; the sweep in PastaBoletosPDF picks up its files.
    ~ArquivosDoProcesso()
    {
        for (const QString& arquivo : std::as_const(m_arquivos))
            QFile::remove(arquivo);
    }
    void guarda(const QString& arquivo)
    {
        const QMutexLocker trava(&m_guarda);
        m_arquivos.insert(arquivo);
    }
    void descarta(const QString& arquivo)
    {
        const QMutexLocker trava(&m_guarda);
        // Only a path still in the set is deleted, so a second call, or a path this process did
        // not enter, does nothing.
        if (m_arquivos.remove(arquivo))
            QFile::remove(arquivo);
    }

private:
    QMutex m_guarda;
    QSet<QString> m_arquivos;
};

ArquivosDoProcesso& arquivosDoProcesso()
{
    static ArquivosDoProcesso arquivos;
    return arquivos;
}

// A free name in the folder, taken at once (created empty) so that no other
// run, here or in another process, writes the same file: the name itself,
// else with "-2", "-3", ... before ".pdf".
QString reservaArquivo(const QString& pasta, const QString& nome)
{
    // The name must end in a four-character extension: "Tit12.pdf" gives the base "Tit12" and, on
    // the second try, "Tit12-2.pdf".
    const QString base = nome.chopped(4);
    for (int n = 1; n < 1000; ++n) {
        const QString caminho = QDir(pasta).filePath(n == 1 ? nome : base + QStringLiteral("-%1.pdf").arg(n));
        QFile arquivo(caminho);
        // NewOnly fails when the file exists, so testing and taking the name are one step; a
        // separate test would let two processes pick the same one.
        if (arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            return caminho;
        }
        // The open failed and no file stands there, so a taken name is not the cause and another
        // number is not tried.
        if (!arquivo.exists())
            throw Exception(QStringLiteral("Não foi possível criar o arquivo ") + caminho + QStringLiteral(": ")
                            + arquivo.errorString());
    }
    throw Exception(QStringLiteral("Não há nome livre para o boleto ") + nome + QStringLiteral(" em ") + pasta);
}

// Keeps what a name may carry of a value: letters, digits, "-" and "_".
QString paraNome(const QString& valor)
{
    QString limpo;
    // The limit of 128 matters because isLetterOrNumber also accepts accented letters. "45/6-A"
    // comes out as "456-A".
    for (const QChar c : valor)
        if ((c.unicode() < 128 && c.isLetterOrNumber()) || c == u'-' || c == u'_')
            limpo += c;
    return limpo;
}

void preenche(TzbTitulo& titulo, TBoleto& boleto, LeiauteBoleto leiaute)
{
    // The fill finds its labels by name, so leiaute has to be the value the layout was created
    // with.
    switch (leiaute) {
    case LeiauteBoleto::Padrao: PreparaBoleto(titulo, boleto); return;
    case LeiauteBoleto::Banco104: PreparaBoleto104(titulo, boleto); return;
    case LeiauteBoleto::Banco021: PreparaBoleto021(titulo, boleto); return;
    case LeiauteBoleto::SemRegistro: PreparaBoletoSemRegistro(titulo, boleto); return;
    }
}

// Whether the folder's old PDFs are to be looked for now: at most once an
// hour for a folder, so a run of a thousand boletos does not list the
// folder, with its thousand new files, once per boleto.
bool varreduraDevida(const QString& pasta, const QDateTime& agora)
{
    static QMutex guarda;
    static QHash<QString, QDateTime> ultimas;
    const QMutexLocker trava(&guarda);
    QDateTime& ultima = ultimas[pasta];
    // A folder's first lookup inserts an invalid time, which counts as due. After a sweep, 3599
    // seconds later is too soon and 3600 is due.
    if (ultima.isValid() && ultima.secsTo(agora) < 3600)
        return false;
    ultima = agora;
    return true;
}

std::unique_ptr<TBoleto> cria(LeiauteBoleto leiaute)
{
    switch (leiaute) {
    case LeiauteBoleto::Banco104: return std::make_unique<TBoleto104>();
    case LeiauteBoleto::Banco021: return std::make_unique<TBoleto021>();
    case LeiauteBoleto::SemRegistro: return std::make_unique<TBoletoSemRegistro>();
    case LeiauteBoleto::Padrao: break;
    }
    return std::make_unique<TBoleto>();
}

}  // namespace

LeiauteBoleto EscolheLeiaute(const TzbTitulo& titulo)
{
    const QString& banco = titulo.Cedente.ContaBancaria.Banco.Codigo();
    // A registered title of bank 399 goes on to the standard layout, where PreparaBoleto has its
    // own cases for that bank.
    if (banco == QLatin1String("399") && titulo.CobrancaRegistrada == 0)
        return LeiauteBoleto::SemRegistro;
    if (banco == QLatin1String("104"))
        return LeiauteBoleto::Banco104;
    if (banco == QLatin1String("021"))
        return LeiauteBoleto::Banco021;
    return LeiauteBoleto::Padrao;
}

std::unique_ptr<TBoleto> PreparaLeiaute(TzbTitulo& titulo, LeiauteBoleto leiaute)
{
    std::unique_ptr<TBoleto> boleto = cria(leiaute);
    boleto->QuickRep.PrinterName = ImpressoraBoletos();
    preenche(titulo, *boleto, leiaute);
    return boleto;
}

QString ImpressoraBoletos() { return Settings::value(QStringLiteral("boletos"), QStringLiteral("impressora")); }

void Visualizar(TzbTitulo& titulo)
{
    const std::unique_ptr<TBoleto> boleto = PreparaLeiaute(titulo, EscolheLeiaute(titulo));
    TF_Preview visualizacao;
    visualizacao.InitialZoom = zsWholePage;
    visualizacao.Execute(boleto->QuickRep);
}

void Imprimir(TzbTitulo& titulo) { PreparaLeiaute(titulo, EscolheLeiaute(titulo))->QuickRep.Print(); }

QString PastaBoletosPDF()
{
    const QString pasta = Settings::value(QStringLiteral("boletos"), QStringLiteral("pasta_pdf"),
                                          QDir(QDir::tempPath()).filePath(QStringLiteral("zelva-boletos-%1").arg(::getuid())));
    preparePrivateFolder(pasta, QStringLiteral("Pasta dos boletos em PDF"));
    const QDateTime agora = QDateTime::currentDateTime();
    if (!varreduraDevida(pasta, agora))
        return pasta;
    const QDateTime limite = agora.addDays(-1);
    QDirIterator antigos(pasta, {QStringLiteral("*.pdf")}, QDir::Files);
    while (antigos.hasNext()) {
        const QFileInfo arquivo(antigos.next());
        if (arquivo.lastModified() < limite)
            QFile::remove(arquivo.filePath());
    }
    return pasta;
}

QString GeraNomeArquivoPDF(const TzbTitulo& titulo, TDateTime agora)
{
    // Number "123" and document "45/6" give "Tit123456" followed by the fourteen digits of date
    // and time. Two calls in one second can give the same name, which reservaArquivo then tells
    // apart by a number.
    return QStringLiteral("Tit") + paraNome(titulo.NossoNumero) + paraNome(titulo.NumeroDocumento)
           + SomenteNumeros(FormatDateMask(agora, QStringLiteral("dd/mm/yyyy hh:nn:ss"))) + QStringLiteral(".pdf");
}

QString SelecionaImpressoraPDF(TBoleto& layout)
{
    const QString anterior = layout.QuickRep.PrinterName;
    for (const QString& impressora : CurrentReportPrinter().printers())
        if (impressora.toUpper().contains(QLatin1String("PDF"))) {
            layout.QuickRep.PrinterName = impressora;
            break;
        }
    return anterior;
}

void ExportaBoletoPDF(TBoleto& layout, const QString& arquivo, const QString& OrigemGeracao, ReportPdfFile* juntado)
{
    // The pages are drawn the same on any printer; the PDF printer is the
    // export's alone and must not stay as the layout's printer.
    struct Devolve {
        TBoleto& layout;
        QString impressora;
        // Runs on every way out, also when preparing or writing the pages throws.
        ~Devolve() { layout.QuickRep.PrinterName = impressora; }
    } devolve{layout, layout.QuickRep.PrinterName};
    if (OrigemGeracao != QLatin1String("A"))
        SelecionaImpressoraPDF(layout);
    const PreparedReport paginas = layout.QuickRep.Prepare();
    if (juntado)
        WriteReportPdf(paginas, arquivo, *juntado);
    else
        WriteReportPdf(paginas, arquivo);
}

QString GerarPDF(TzbTitulo& titulo, const QString& Operacao, const QString& OrigemGeracao,
                 QStringList& MensagemInstrucao, std::optional<LeiauteBoleto> leiaute, ReportPdfFile* juntado)
{
    const QString nome = GeraNomeArquivoPDF(titulo, Now());
    // Filling comes before the name is reserved: a title the fill refuses throws here and leaves
    // no empty file in the folder.
    const std::unique_ptr<TBoleto> boleto = PreparaLeiaute(titulo, leiaute.value_or(EscolheLeiaute(titulo)));
    MensagemInstrucao = boleto->txtInstrucoes().Lines;
    const QString arquivo = reservaArquivo(PastaBoletosPDF(), nome);
    // Entered before the export, because DescartaBoletoPDF in the handler below removes only files
    // that are in the set.
    arquivosDoProcesso().guarda(arquivo);
    try {
        ExportaBoletoPDF(*boleto, arquivo, OrigemGeracao, juntado);
    } catch (...) {
        DescartaBoletoPDF(arquivo);
        throw;
    }
    // Outside the try: if printing or previewing throws, the finished PDF stays in the set and
    // goes at exit. The layout's printer is its own again by now.
    if (Operacao.startsWith(u'I')) {
        boleto->QuickRep.Print();
    } else if (Operacao.startsWith(u'V')) {
        TF_Preview visualizacao;
        visualizacao.InitialZoom = zsWholePage;
        visualizacao.Execute(boleto->QuickRep);
    }
    return arquivo;
}

QString GravaBoletoPDF(const QString& nome, const QByteArray& conteudo)
{
    // The name is used as given, with no "-2" variant, so a repeated nome means the same path and
    // one entry in the set.
    const QString caminho = QDir(PastaBoletosPDF()).filePath(nome);
    WholeFile arquivo(caminho);
    // A short write counts as a failure, and commit runs only after the whole content went in.
    if (!arquivo.open() || arquivo.device().write(conteudo) != conteudo.size() || !arquivo.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o boleto ") + caminho + QStringLiteral(": ")
                        + arquivo.errorString());
    QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    arquivosDoProcesso().guarda(caminho);
    return caminho;
}

void DescartaBoletoPDF(const QString& arquivo) { arquivosDoProcesso().descarta(arquivo); }

QImage ImagemBoleto(TzbTitulo& titulo)
{
    const std::unique_ptr<TBoleto> boleto = PreparaLeiaute(titulo, LeiauteBoleto::Padrao);
    // Black and white without dithering: a grey edge becomes black or
    // white, never a pattern between the bars.
    return RenderReportPage(boleto->QuickRep.Prepare(), 0, 96).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

QImage ImagemFichaCompensacao(TzbTitulo& titulo)
{
    const QImage boleto = ImagemBoleto(titulo);
    const int largura = boleto.width();
    const int altura = boleto.height();
    // Needs a page more than 720 pixels high. For a page of 794 by 1123 the picture is 794 by 404
    // and its source 727 by 403, so it is widened and its height hardly changes.
    QImage ficha(largura, altura - 719, QImage::Format_RGB32);
    ficha.fill(Qt::white);
    QPainter pintor(&ficha);
    pintor.drawImage(QRect(0, 0, largura, altura - 719), boleto, QRect(35, 720, 762 - 35, altura - 720));
    pintor.end();
    return ficha;
}

}  // namespace zelva::boletos
