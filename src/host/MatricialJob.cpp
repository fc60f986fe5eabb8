/*
 * Runs one dot-matrix printout export of the library for the command line and leaves its pages in
 * a file. parseMatricial turns the arguments into a MatricialPedido, runMatricial loads the
 * library and wraps the export, and executaMatricial chooses the boleto or the duplicata path by
 * the kind the export is registered under. Both paths share the table ZELVA.CLAUSULA_IN: the keys
 * must be listed there before the export is called, and they are cleared after it returns. The
 * titles are then read back from the database, so the output shows the state the export left them
 * in.
 */
#include "host/MatricialJob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "host/LoadedHost.h"
#include "host/NotaSaidaHost.h"
#include "host/TerminalResponder.h"
#include "host/interface/DataSetTitulos.h"
#include "platform/core/Errors.h"
#include "platform/core/ExportRegistry.h"
#include "platform/database/Query.h"
#include "platform/dotmatrix/RDprint.h"
#include "platform/dotmatrix/RawPrintQueue.h"

namespace zelva::host {
namespace {

// These values are also written as literals in the statements that read the table: CHAVE = 1 in
// sqlTitulosBoleto and CHAVE = 0 in titulosDasNotas. Changing one here means changing it there
// too.
constexpr int kChaveBoletos = 1;
constexpr int kChaveNotas = 0;
constexpr int kChaveDuplicatas = 2;

const QString kLunquavert = QStringLiteral("ex_impressao_duplicata_lunquavert");

// Replaces the whole list kept under one key: the old rows go first, so numbers left by an earlier
// run cannot join this printout. Rows of other keys stay as they are. An empty vector only
// deletes, which is how the callers clear a list after printing.
void listaChaves(int chave, const std::vector<int>& valores)
{
    TQuery limpa;
    limpa.SQL.Add(QStringLiteral("DELETE ZELVA.CLAUSULA_IN WHERE CHAVE = :CHAVE"));
    limpa.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    limpa.ExecSQL();
    TQuery insere;
    insere.SQL.Add(QStringLiteral("INSERT INTO ZELVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:CHAVE, :NUMERO)"));
    for (int valor : valores) {
        insere.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
        insere.ParamByName(QStringLiteral("NUMERO")).SetAsInteger(valor);
        insere.ExecSQL();
    }
}

// Splits on commas and keeps the order and any repeats: "9101, 9102" gives 9101 and 9102. Each
// part goes through positiveNumber, which also gets the option's name.
std::vector<int> chaves(const QString& opcao, const QString& texto)
{
    std::vector<int> lista;
    for (const QString& parte : texto.split(u',', Qt::SkipEmptyParts))
        lista.push_back(positiveNumber(opcao, parte.trimmed()));
    // SkipEmptyParts drops the gap in "9101,,9102" without complaint, so a value made of nothing
    // but commas reaches this point with no number at all.
    if (lista.empty())
        throw UsageError(QStringLiteral("matricial: ") + opcao + QStringLiteral(" sem nenhum número"));
    return lista;
}

// The file of the n-th job: FILE, then FILE-2, FILE-3 (before the suffix).
QString arquivoDoTrabalho(const QString& arquivo, int n)
{
    // The first job keeps the name as the user typed it; numbering starts at 2.
    if (n <= 1)
        return arquivo;
    const QFileInfo info(arquivo);
    // The dot is added only when there is a suffix, so "boleto" becomes "boleto-2" and not
    // "boleto-2.".
    const QString sufixo = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    // completeBaseName keeps everything up to the last dot: "abril.v1.txt" as job 2 becomes
    // "abril.v1-2.txt" in the same directory.
    return info.dir().filePath(info.completeBaseName() + u'-' + QString::number(n) + sufixo);
}

// The printer queue of the job: the file sent is copied to the output file.
class FilaParaArquivo : public RawPrintQueue {
public:
    explicit FilaParaArquivo(QString arquivo) : m_arquivo(std::move(arquivo)) {}
    QueueOutcome send(const QString& path, const QString&) override
    {
        // QFile::copy refuses to overwrite, so an existing output file has to go first. A later
        // send therefore replaces the file of an earlier one.
        QFile::remove(m_arquivo);
        if (!QFile::copy(path, m_arquivo))
            return {false, QStringLiteral("não foi possível gravar ") + m_arquivo};
        // Counts successful copies only; imprimeDuplicatas reads it to tell whether there is a
        // file to report.
        ++enviados;
        return {true, {}};
    }
    int enviados = 0;

private:
    QString m_arquivo;
};

// Reads each title again after the export has run, so it must be called last. One statement serves
// all the titles: it is closed, given the next key and reopened. A key with no row is reported and
// the loop goes on.
void mostraTitulos(const std::vector<int>& titulos, bool duplicata, QTextStream& out)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT NUMERO_TITULO, NUMERO_TITULO_BANCO, SITUACAO, SITUACAO_DUPLICATA"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"));
    for (int titulo : titulos) {
        q.Close();
        q.ParamByName(QStringLiteral("TITULO")).SetAsInteger(titulo);
        q.Open();
        out << "Título " << titulo;
        if (q.IsEmpty()) {
            out << ": não existe\n";
            continue;
        }
        out << " (" << q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() << "): ";
        if (duplicata)
            out << "duplicata " << q.FieldByName(QStringLiteral("SITUACAO_DUPLICATA")).AsString() << '\n';
        else
            out << "formulário " << q.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString() << ", situação "
                << q.FieldByName(QStringLiteral("SITUACAO")).AsString() << '\n';
    }
}

// The titles of the listed invoices, and of the merchants' orders on their
// shipping lists.
std::vector<int> titulosDasNotas()
{
    std::vector<int> titulos;
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER"));
    q.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 0)"));
    // The second route goes from the invoice to its SEQUENCIAL_ROMANEIO, then to the orders of
    // type 'M' with the same one, and from these to their titles.
    q.SQL.Add(QStringLiteral("    OR SEQUENCIAL_PEDIDO IN (SELECT P.SEQUENCIAL_PEDIDO FROM ZELVA_VEN.PEDIDO P, ZELVA_MAT.NOTA_SAIDA N"));
    q.SQL.Add(QStringLiteral("                              WHERE P.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO AND P.TIPO_PEDIDO = 'M'"));
    q.SQL.Add(QStringLiteral("                                AND N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 0))"));
    q.SQL.Add(QStringLiteral(" ORDER BY SEQUENCIAL_TITULO_RECEBER"));
    q.Open();
    for (; !q.Eof(); q.Next())
        titulos.push_back(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger());
    return titulos;
}

int imprimeBoletos(const MatricialPedido& pedido, const QString& arquivo, const ExportMatricial& exportacao,
                   QTextStream& out)
{
    listaChaves(kChaveBoletos, pedido.titulos);
    // The dataset is handed over with its statement and parameter set but not opened here.
    TDataSet titulos;
    titulos.SQL.Add(sqlTitulosBoleto());
    titulos.ParamByName(QStringLiteral("PRIMEIRO")).SetAsInteger(pedido.primeiro);
    TRDprint rdprint;
    rdprint.Destino = diArquivo;
    rdprint.Arquivo = arquivo;
    // Returning true accepts the set-up at once, with the destination and file set just above.
    rdprint.OnSetup = [](TRDprint&) { return true; };
    // The export takes the address of a variable that holds the pointer, not the object's own
    // address, hence these two locals. They live on this stack frame and are valid only during the
    // call.
    TDataSet* variavelTitulos = &titulos;
    TRDprint* variavelRdprint = &rdprint;
    exportacao(reinterpret_cast<std::intptr_t>(&variavelTitulos), reinterpret_cast<std::intptr_t>(&variavelRdprint));
    listaChaves(kChaveBoletos, {});
    out << rdprint.Titulo << ": " << rdprint.Paginas().size() << " página(s) em " << arquivo << '\n';
    mostraTitulos(pedido.titulos, false, out);
    return 0;
}

int imprimeDuplicatas(const MatricialPedido& pedido, const QString& arquivo, const ExportMatricial& exportacao,
                      QTextStream& out)
{
    // One export works from invoices and the others from titles; this flag decides which list is
    // required, which key is filled and how the result is reported.
    const bool lunquavert = pedido.exportacao == kLunquavert;
    if (lunquavert ? pedido.notas.empty() : pedido.titulos.empty())
        throw UsageError(QStringLiteral("matricial: ") + pedido.exportacao
                         + (lunquavert ? QStringLiteral(" imprime as duplicatas de notas: dê --notas K,K")
                                       : QStringLiteral(" imprime duplicatas de títulos: dê --titulos K,K")));
    std::vector<int> titulos = pedido.titulos;
    if (lunquavert) {
        listaChaves(kChaveNotas, pedido.notas);
        // The titles are collected before printing, so the closing report does not depend on the
        // list cleared further down.
        titulos = titulosDasNotas();
    } else {
        listaChaves(kChaveDuplicatas, pedido.titulos);
    }
    // The form is opened on the first invoice given, while the full list travels through the
    // table; the title-based path has no invoice and passes 0.
    NotaSaidaHost nota(lunquavert ? pedido.notas.front() : 0);
    FilaParaArquivo fila(arquivo);
    // The scope object has to exist before the export is called and stay alive until it returns,
    // since it covers the queue that receives the sent file.
    const RawPrintQueueScope escopoFila(fila);
    int trabalhos = 0;
    nota.RDprint().Destino = diArquivo;
    // Runs at each set-up the export makes, so the counter gives every job its own file: with
    // "d.txt", the third set-up writes to "d-3.txt". The captured locals outlive the call.
    nota.RDprint().OnSetup = [&](TRDprint& rd) {
        rd.Arquivo = arquivoDoTrabalho(arquivo, ++trabalhos);
        return true;
    };
    TF_Nota_Saida* variavel = &nota;
    exportacao(reinterpret_cast<std::intptr_t>(&variavel), 0);
    listaChaves(lunquavert ? kChaveNotas : kChaveDuplicatas, {});
    // The invoice path reports what the queue copied, the title path one file for each set-up
    // counted.
    if (lunquavert)
        out << "Duplicatas: " << (fila.enviados ? arquivo : QStringLiteral("nenhum arquivo enviado")) << '\n';
    else
        for (int n = 1; n <= trabalhos; ++n)
            out << "Duplicata " << n << ": " << arquivoDoTrabalho(arquivo, n) << '\n';
    mostraTitulos(titulos, true, out);
    return 0;
}

}  // namespace

// The inner joins drop a title without a matching client or company, while the left join keeps one
// without an ESPECIE_COBRANCA row, with those columns null. A percentage of 3 comes out as MORA
// 0.03. Rows follow the title key and not the order typed, so 9102,9101 prints 9101 first, and a
// key listed twice still gives one row.
QString sqlTitulosBoleto()
{
    return QStringLiteral(
        "SELECT :PRIMEIRO NUMERO_PRIMEIRO_BOLETO, T.SEQUENCIAL_TITULO_RECEBER, T.DATA_VENCIMENTO, T.DATA_EMISSAO,\n"
        "       T.NUMERO_TITULO, T.VALOR, T.MORA_DIARIA, E.PERCENTUAL_MORA_DIARIA / 100 MORA, EMP.CNPJ,\n"
        "       C.RAZAO_SOCIAL || ' - ' || C.CGC NOME_CGC_CLIENTE, C.RAZAO_SOCIAL, C.CGC CNPJ_CLIENTE,\n"
        "       C.ENDERECO || ' ' || C.NUMERO ENDERECO, C.BAIRRO, C.CEP, C.CIDADE, C.UF,\n"
        "       C.CODIGO_CLIENTE || '/' || T.CODIGO_REPRESENTANTE CODIGO_CLIENTE_REPRESENTANTE, C.CODIGO_CLIENTE,\n"
        "       T.CODIGO_REPRESENTANTE, T.DESCONTO VALOR_DESCONTO, T.DATA_DESCONTO, E.VALOR_MINIMO_BOLETO,\n"
        "       E.TAXA_ADICIONAL, E.OBSERVACAO OBSERVACAO_ESPECIE\n"
        "  FROM ZELVA_FIN.TITULO_RECEBER T\n"
        "  JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
        "  JOIN ZELVA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
        "  LEFT JOIN ZELVA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1)\n"
        " ORDER BY T.SEQUENCIAL_TITULO_RECEBER");
}

MatricialPedido parseMatricial(CommandArguments& arguments)
{
    // Both positionals are then taken in order, export first and file second. Whether --titulos or
    // --notas is needed depends on the export's kind, so that is checked later, in
    // executaMatricial and imprimeDuplicatas.
    if (arguments.positional.size() != 2)
        throw UsageError(QStringLiteral("matricial: dê a exportação e o arquivo, por exemplo: matricial "
                                        "ex_imprime_boletos_nota_saida_bradesco --titulos 9101,9102 --primeiro 501 b.txt"));
    MatricialPedido pedido;
    pedido.exportacao = arguments.positional.takeFirst();
    pedido.arquivo = arguments.positional.takeFirst();
    if (const auto titulos = arguments.option(QStringLiteral("--titulos")))
        pedido.titulos = chaves(QStringLiteral("--titulos"), *titulos);
    if (const auto notas = arguments.option(QStringLiteral("--notas")))
        pedido.notas = chaves(QStringLiteral("--notas"), *notas);
    if (const auto primeiro = arguments.option(QStringLiteral("--primeiro")))
        pedido.primeiro = positiveNumber(QStringLiteral("--primeiro"), *primeiro);
    return pedido;
}

int executaMatricial(const MatricialPedido& pedido, const ExportMatricial& exportacao, QTextStream& out)
{
    // Makes the path absolute before the library runs, so a relative name refers to the directory
    // current at this moment.
    const QString arquivo = QDir::cleanPath(QDir::current().absoluteFilePath(pedido.arquivo));
    const ExportRegistry& registro = ExportRegistry::instance();
    if (registro.find(ExportKind::TitlesPrintout, pedido.exportacao)) {
        if (pedido.titulos.empty())
            throw UsageError(QStringLiteral("matricial: ") + pedido.exportacao
                             + QStringLiteral(" imprime boletos de títulos: dê --titulos K,K"));
        return imprimeBoletos(pedido, arquivo, exportacao, out);
    }
    if (registro.find(ExportKind::InvoicePrintout, pedido.exportacao))
        return imprimeDuplicatas(pedido, arquivo, exportacao, out);
    throw UsageError(QStringLiteral("matricial: \"") + pedido.exportacao
                     + QStringLiteral("\" não é uma impressão matricial da biblioteca; use uma destas: ")
                     + (registro.keys(ExportKind::TitlesPrintout) + registro.keys(ExportKind::InvoicePrintout))
                           .join(QStringLiteral(", ")));
}

int runMatricial(const MatricialPedido& pedido, const CommonOptions& common, QTextStream& out)
{
    // Comes first because the registry lookups below and the export itself need the loaded
    // library.
    LoadedHost host(common, out);
    ExportMatricial exportacao;
    if (ExportRegistry::instance().find(ExportKind::InvoicePrintout, pedido.exportacao)) {
        auto f = host.library.exportFunction<std::intptr_t>(pedido.exportacao);
        // An invoice printout takes a single argument; the wrapper drops the second so both kinds
        // fit ExportMatricial.
        exportacao = [f](std::intptr_t a, std::intptr_t) { f(a); };
    } else if (ExportRegistry::instance().find(ExportKind::TitlesPrintout, pedido.exportacao)) {
        exportacao = host.library.exportFunction<std::intptr_t, std::intptr_t>(pedido.exportacao);
    }
    // For a name of neither kind exportacao is still empty here, but executaMatricial repeats the
    // same lookups and raises UsageError before calling it. The code is kept so that LibExit runs
    // before returning, while host still exists.
    const int code = onTerminal(out, [&] { return executaMatricial(pedido, exportacao, out); });
    host.library.LibExit();
    return code;
}

}  // namespace zelva::host
