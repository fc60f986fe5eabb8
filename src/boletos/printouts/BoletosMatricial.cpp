/*
 * Prints boletos on pre-printed forms with a matrix printer and records the number each title
 * received. Every bank form is a table of items, each with a line, a column, fonts and the parts
 * that make up its text; one shared routine, ImprimeBoletosMatricial, walks the title records and
 * prints each record through the table. Registro turns parts into text from the data set's current
 * row, so it must be used before the cursor moves. The numbers are gathered while printing and
 * written to the database only after Setup() accepts the job, in one transaction that also spans
 * the closing of the printout.
 */
#include "boletos/printouts/BoletosMatricial.h"

#include "boletos/printouts/FormatosMatricial.h"
#include "frame/DatabaseRoutines.h"
#include "host/interface/Exports.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"

namespace zelva {
namespace {

using P = ParteBoleto;
using I = ItemBoleto;

// Literals are decoded as UTF-8 but field names and masks as Latin-1, so accented text such as
// "APÓS" belongs in lit() only.
constexpr P lit(const char* t) { return {P::Literal, t}; }
constexpr P campo(const char* f) { return {P::Campo, f}; }
// Uses the fixed mask #,##0.00, while moeda() leaves the format to FormataMoeda and mascara()
// brings its own mask.
constexpr P numero(const char* f) { return {P::Numero, f}; }
constexpr P moeda(const char* f) { return {P::Moeda, f}; }
constexpr P mascara(const char* f, const char* m) { return {P::Mascara, f, m}; }
// Prints the running form number, which comes from the print loop and not from a field of the
// record.
constexpr P formulario() { return {P::Formulario}; }
constexpr P valorVezesMora() { return {P::ValorVezesMora}; }
// The argument is the notes line wanted, "1" for the first; other values give the second.
constexpr P notas(const char* linha) { return {P::Notas, linha}; }

const TFontes kTitulo{negrito, comp12};
const TFontes k12{comp12};
const TFontes k17{comp17};
const TFontes k20{comp20};

// The page of the bank forms: 24 lines of 82 columns in 12 cpi.
constexpr FormatoPagina kPaginaBanco{24, 82, Seis, S12cpp};
// Same form height as kPaginaBanco with denser lines: 32 lines at 8 per inch and 24 lines at 6 per
// inch both make 4 inches. Lines and pitch must change together, or the text drifts from one form
// to the next.
constexpr FormatoPagina kPaginaCredinosp{32, 82, Oito, S12cpp};

// The text of a title's record for one piece.
class Registro {
public:
    // Keeps a reference to the data set but its own copy of the notes, so one Registro serves one
    // record and is built again for the next.
    Registro(TDataSet& titulos, int numeroFormulario, const QString& notas)
        : m_titulos(titulos), m_numero(numeroFormulario), m_notas(notas)
    {
    }

    QString texto(const ParteBoleto& parte) const
    {
        const QString nome = QString::fromLatin1(parte.texto);
        switch (parte.tipo) {
        case P::Literal: return QString::fromUtf8(parte.texto);
        case P::Campo: return m_titulos.FieldByName(nome).AsString();
        case P::Numero: return FormatNumberMask(m_titulos.FieldByName(nome).AsCurrency(), QStringLiteral("#,##0.00"));
        case P::Moeda: return FormataMoeda(m_titulos.FieldByName(nome).AsCurrency());
        case P::Mascara:
            return FormatNumberMask(m_titulos.FieldByName(nome).AsCurrency(), QString::fromLatin1(parte.mascara));
        case P::Formulario: return FormatNumberMask(double(m_numero), QStringLiteral("#,##0"));
        case P::ValorVezesMora:
            return FormataMoeda(m_titulos.FieldByName(QStringLiteral("VALOR")).AsCurrency().aplicaTaxa(
                m_titulos.FieldByName(QStringLiteral("MORA")).AsFloat()));
        // The first line takes characters 1 to 55 of the block and the second up to 111 more; what
        // lies beyond is not printed. The split is by count, so it can fall inside an invoice
        // number.
        case P::Notas: return nome == QLatin1String("1") ? m_notas.left(55) : m_notas.mid(55, 111);
        }
        return {};
    }

    bool vale(ItemBoleto::Condicao condicao) const
    {
        switch (condicao) {
        case I::Sempre: return true;
        case I::TaxaAdicional:
            // The minimum must be strictly greater: with a minimum of 100,00 a title of 80,00
            // prints the item, one of 100,00 does not.
            return m_titulos.FieldByName(QStringLiteral("VALOR_MINIMO_BOLETO")).AsCurrency()
                   > m_titulos.FieldByName(QStringLiteral("VALOR")).AsCurrency();
        }
        return false;
    }

    [[nodiscard]] bool temNotas() const { return !m_notas.isEmpty(); }

private:
    TDataSet& m_titulos;
    int m_numero;
    QString m_notas;
};

// One notes part is enough to make the whole item a notes item, so literals placed beside it also
// disappear when the title has no notes.
bool ehNotas(const ItemBoleto& item)
{
    for (const ParteBoleto& p : item.partes)
        if (p.tipo == P::Notas)
            return true;
    return false;
}

void imprimeItens(const FormularioBoleto& formulario, const Registro& registro, TRDprint& rdprint)
{
    for (const ItemBoleto& item : formulario.itens) {
        if (!registro.vale(item.condicao) || (ehNotas(item) && !registro.temNotas()))
            continue;
        QString texto;
        for (const ParteBoleto& parte : item.partes)
            texto += registro.texto(parte);
        // For a right-aligned item the column is the one just after the text: "1.234,50" has 8
        // characters, so with column 81 it starts at 73 and ends at 80. A longer amount grows to
        // the left and keeps its last digit in place.
        const int coluna = item.terminaAntes ? item.coluna - int(texto.size()) : item.coluna;
        rdprint.ImpF(item.linha, coluna, texto, item.fontes);
    }
}

// The invoice numbers (Observacao2) of a title's observations, in their order.
QStringList observacoesDoTitulo(TDatabase& database, int titulo)
{
    // Runs its own query for each title, on the connection of the titles' data set, and leaves
    // that data set's cursor alone.
    TQuery consulta(database);
    consulta.SQL.Add(QStringLiteral("SELECT OBSERVACAO2 FROM ZELVA_FIN.TITULO_RECEBER_OBSERVACAO"));
    consulta.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"));
    consulta.SQL.Add(QStringLiteral(" ORDER BY ID_TITULO_RECEBER_OBSERVACAO"));
    consulta.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsInteger(titulo);
    consulta.Open();
    QStringList numeros;
    for (; !consulta.Eof(); consulta.Next())
        numeros << consulta.FieldByName(QStringLiteral("OBSERVACAO2")).AsString();
    return numeros;
}

// Opens no transaction itself: the caller must hold one, so that a failure midway undoes the
// titles already updated.
void registraTitulos(TDatabase& database, const std::vector<std::pair<int, int>>& titulos)
{
    TQuery marca(database);
    marca.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = :NUMERO, SITUACAO = 'I'"));
    marca.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"));
    for (const auto& [titulo, numero] : titulos) {
        // The number is bound as text, without the thousands separator that the printed form
        // number carries: 1500 is stored as "1500" and printed as 1.500.
        marca.ParamByName(QStringLiteral("NUMERO")).SetAsString(QString::number(numero));
        marca.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsInteger(titulo);
        marca.ExecSQL();
    }
}

}  // namespace

// Joins the invoice numbers with slashes: 101 and 102 give "Nota Fiscal: 101/102". An empty list
// gives empty text without the caption, which is how Registro knows that the notes items are to be
// skipped.
QString BlocoNotas(const QStringList& observacoes)
{
    if (observacoes.isEmpty())
        return {};
    return QStringLiteral("Nota Fiscal: ") + observacoes.join(u'/');
}

// The table is built on the first call and shared by later ones. Protest days and payment
// instructions are fixed literals here, not data of the title, so changing them means editing the
// table.
const FormularioBoleto& FormularioBancoDoBrasil()
{
    static const FormularioBoleto f{
        "ImprimeBoletosNotaSaidaBancoDoBrasil",
        "Banco do Brasil",
        kPaginaBanco,
        false,
        {
            {2, 67, false, kTitulo, {campo("DATA_VENCIMENTO")}},
            {5, 2, false, {}, {campo("DATA_EMISSAO")}},
            {5, 14, false, {}, {campo("NUMERO_TITULO")}},
            {5, 38, false, {}, {lit("DM")}},
            {5, 47, false, {}, {lit("N")}},
            {5, 51, false, {}, {campo("DATA_EMISSAO")}},
            {6, 81, true, {}, {numero("VALOR")}},
            {8, 2, false, {}, {formulario()}},
            {9, 2, false, {}, {lit("Permanencia por dia: "), moeda("MORA_DIARIA")}},
            {10, 2, false, {}, {lit("Apos o vencimento pagar somente no Banco do Brasil.")}},
            {11, 2, false, {}, {lit("CNPJ cedente : "), campo("CNPJ")}},
            {12, 2, false, {}, {lit("PROTESTAR 05 DIAS APÓS O VENCIMENTO")}},
            {15, 6, false, {}, {campo("NOME_CGC_CLIENTE")}},
            {16, 6, false, {}, {campo("ENDERECO"), lit(" - "), campo("BAIRRO")}},
            {17, 6, false, {}, {campo("CEP"), lit(" - "), campo("CIDADE")}},
            {17, 81, true, {}, {campo("CODIGO_CLIENTE_REPRESENTANTE")}},
        },
    };
    return f;
}

const FormularioBoleto& FormularioBradesco()
{
    static const FormularioBoleto f{
        "ImprimeBoletosNotaSaidaBradesco",
        "Bradesco",
        kPaginaBanco,
        false,
        {
            {1, 68, false, kTitulo, {campo("DATA_VENCIMENTO")}},
            {2, 1, false, {}, {campo("CIDADE")}},
            {5, 1, false, {}, {campo("DATA_EMISSAO")}},
            {5, 13, false, {}, {campo("NUMERO_TITULO")}},
            {5, 43, false, {}, {campo("DATA_EMISSAO")}},
            {6, 78, true, {}, {numero("VALOR")}},
            {8, 1, false, {}, {moeda("VALOR_DESCONTO")}},
            {8, 23, false, {}, {campo("DATA_DESCONTO")}},
            {8, 35, false, {}, {moeda("MORA_DIARIA")}},
            {10, 1, false, {}, {formulario()}},
            {11, 1, false, {}, {lit("CNPJ cedente: "), campo("CNPJ")}},
            {12, 1, false, {}, {lit("PROTESTAR 05 DIAS APÓS O VENCIMENTO")}},
            {13, 1, false, {}, {lit("Taxa Adicional: "), mascara("TAXA_ADICIONAL", "###,##0.00")}, I::TaxaAdicional},
            {14, 1, false, {}, {campo("observacao_especie")}},
            {15, 5, false, {}, {campo("RAZAO_SOCIAL"), lit(" - "), campo("CNPJ_CLIENTE")}},
            {16, 5, false, {}, {campo("ENDERECO"), lit(" - "), campo("BAIRRO")}},
            {17, 5, false, {}, {campo("CEP"), lit(" - "), campo("CIDADE"), lit(" - "), campo("UF")}},
            {17, 78, true, {}, {campo("CODIGO_CLIENTE"), lit("/"), campo("CODIGO_REPRESENTANTE")}},
        },
    };
    return f;
}

// The true after the page turns the notes on; without it the block stays empty and both notas()
// items are skipped. The narrower fonts give the notes and the address lines more characters in
// the same width.
const FormularioBoleto& FormularioCredinosp()
{
    static const FormularioBoleto f{
        "ImprimeBoletosNotaSaidaCredinosp",
        "Credinosp",
        kPaginaCredinosp,
        true,
        {
            {3, 62, false, kTitulo, {campo("DATA_VENCIMENTO")}},
            {7, 1, false, {}, {campo("DATA_EMISSAO")}},
            {7, 13, false, {}, {campo("NUMERO_TITULO")}},
            {7, 44, false, k17, {campo("DATA_EMISSAO")}},
            {9, 70, true, {}, {numero("VALOR")}},
            {12, 1, false, k12, {lit("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA")}},
            {13, 1, false, k12, {lit("DE 5% AO MES")}},
            {15, 1, false, k20, {notas("1")}},
            {16, 1, false, k20, {notas("2")}},
            {21, 3, false, k20, {campo("RAZAO_SOCIAL"), lit(" - "), campo("CNPJ_CLIENTE")}},
            {22, 3, false, k20, {campo("ENDERECO"), lit(" - "), campo("BAIRRO")}},
            {23, 3, false, k20, {campo("CEP"), lit(" - "), campo("CIDADE"), lit(" - "), campo("UF")}},
        },
    };
    return f;
}

// Takes notes as Credinosp does, but on the common bank page, so line numbers cannot be carried
// over between the two tables.
const FormularioBoleto& FormularioReal()
{
    static const FormularioBoleto f{
        "ImprimeBoletosNotaSaidaReal",
        "Banco Real",
        kPaginaBanco,
        true,
        {
            {2, 1, false, {}, {campo("CIDADE")}},
            {2, 68, false, kTitulo, {campo("DATA_VENCIMENTO")}},
            {6, 1, false, {}, {campo("DATA_EMISSAO")}},
            {6, 13, false, {}, {campo("NUMERO_TITULO")}},
            {6, 47, false, {}, {campo("DATA_EMISSAO")}},
            {7, 78, true, {}, {numero("VALOR")}},
            {9, 1, false, {}, {lit("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%")}},
            {10, 1, false, {}, {lit("AO MES")}},
            {12, 1, false, k20, {notas("1")}},
            {13, 1, false, k20, {notas("2")}},
            {15, 5, false, k20, {campo("RAZAO_SOCIAL"), lit(" - "), campo("CNPJ_CLIENTE")}},
            {16, 5, false, k20, {campo("ENDERECO"), lit(" - "), campo("BAIRRO")}},
            {17, 5, false, k20, {campo("CEP"), lit(" - "), campo("CIDADE"), lit(" - "), campo("UF")}},
        },
    };
    return f;
}

// Has no page of its own: with nullopt the print component keeps the page size, line pitch and
// font that the caller set. The late charge is worked out from VALOR and MORA instead of being
// read from a ready field.
const FormularioBoleto& FormularioGorvale()
{
    static const FormularioBoleto f{
        "ImprimeBoletoGorvale",
        "Gorvale",
        std::nullopt,
        false,
        {
            {2, 2, false, {}, {campo("CIDADE")}},
            {2, 62, false, {}, {campo("DATA_VENCIMENTO")}},
            {6, 2, false, {}, {campo("DATA_EMISSAO")}},
            {6, 14, false, {}, {campo("NUMERO_TITULO")}},
            {6, 30, false, {}, {lit("DUPL.")}},
            {6, 39, false, {}, {lit("N")}},
            {7, 72, true, {}, {numero("VALOR")}},
            {9, 36, false, {}, {valorVezesMora()}},
            {11, 2, false, {}, {lit("PROTESTAR APOS 03 DIAS DO VENCIMENTO")}},
            {12, 2, false, {}, {lit("NAO EFETUAR DEPOSITOS")}},
            {16, 9, false, {}, {campo("NOME_CGC_CLIENTE")}},
            {17, 9, false, {}, {campo("ENDERECO"), lit(" - "), campo("BAIRRO")}},
            {18, 9, false, {}, {campo("CEP"), lit(" - "), campo("CIDADE")}},
        },
    };
    return f;
}

// Both pointers come by reference from the calling program and are checked before use; the error
// text carries the form's routine name to show which printout failed.
void ImprimeBoletosMatricial(const FormularioBoleto& formulario, TDataSet*& titulos, TRDprint*& rdprint)
{
    const QString rotina = QString::fromLatin1(formulario.rotina);
    if (!titulos)
        throw Exception(rotina + QStringLiteral(": o programa não passou os títulos a imprimir."));
    if (!rdprint)
        throw Exception(rotina + QStringLiteral(": o programa não passou o componente de impressão matricial."));
    TDataSet& dados = *titulos;
    TRDprint& impressao = *rdprint;

    if (!dados.Active())
        dados.Open();
    // Goes back to the first record, since the caller may have left the cursor elsewhere. Only
    // that record's numero_primeiro_boleto counts, and later forms add one each: 500, 501, 502.
    // With no records there is no row to read, so the number is 0 and stays unused.
    dados.First();
    int numero = dados.Eof() ? 0 : dados.FieldByName(QStringLiteral("numero_primeiro_boleto")).AsInteger();

    if (formulario.pagina) {
        impressao.TamanhoQteLinhas = formulario.pagina->linhas;
        impressao.TamanhoQteColunas = formulario.pagina->colunas;
        impressao.TamanhoQteLPP = formulario.pagina->linhasPorPolegada;
        impressao.FonteTamanhoPadrao = formulario.pagina->tamanhoPadrao;
    }
    impressao.Titulo = QStringLiteral("Boletos ") + QString::fromUtf8(formulario.banco);
    // The setting is read only for forms that have notes. A missing or non-numeric value converts
    // to 0 and so turns the notes off.
    const bool cooperativa = formulario.notas && PegaConfiguracao(QStringLiteral("CODIGO_COOPERATIVA")).toInt() > 0;

    impressao.Abrir();
    // Holds exactly the numbers that were printed, so the database can be updated after the cursor
    // has passed the last record.
    std::vector<std::pair<int, int>> impressos;  // title key, form number
    while (!dados.Eof()) {
        const int titulo = dados.FieldByName(QStringLiteral("sequencial_titulo_receber")).AsInteger();
        const QString bloco = cooperativa ? BlocoNotas(observacoesDoTitulo(dados.Database(), titulo)) : QString();
        imprimeItens(formulario, Registro(dados, numero, bloco), impressao);
        impressos.emplace_back(titulo, numero);
        dados.Next();
        ++numero;
        // Tested after Next(), so a page is started only when another title follows and the job
        // does not end with a blank form.
        if (!dados.Eof())
            impressao.Novapagina();
    }

    // When Setup() returns false the printout is closed and no title is marked, so the same form
    // numbers remain free for the next run.
    if (!impressao.Setup()) {
        impressao.Fechar();
        return;
    }
    TDatabase& database = dados.Database();
    database.StartTransaction();
    try {
        registraTitulos(database, impressos);
        // Closed between the updates and the commit: if closing raises, the catch block rolls the
        // updates back and the titles are not recorded as printed.
        impressao.Fechar();
        database.Commit();
    } catch (...) {
        // The failure may come from Commit itself, so the transaction is checked before the
        // rollback. The error is then passed on to the caller.
        if (database.InTransaction())
            database.Rollback();
        throw;
    }
}

// This and the four functions after it only choose the table, which gives the printouts one common
// signature for the export entries below.
void ImprimeBoletosNotaSaidaBancoDoBrasil(TDataSet*& titulos, TRDprint*& rdprint)
{
    ImprimeBoletosMatricial(FormularioBancoDoBrasil(), titulos, rdprint);
}

void ImprimeBoletosNotaSaidaBradesco(TDataSet*& titulos, TRDprint*& rdprint)
{
    ImprimeBoletosMatricial(FormularioBradesco(), titulos, rdprint);
}

void ImprimeBoletosNotaSaidaCredinosp(TDataSet*& titulos, TRDprint*& rdprint)
{
    ImprimeBoletosMatricial(FormularioCredinosp(), titulos, rdprint);
}

void ImprimeBoletosNotaSaidaReal(TDataSet*& titulos, TRDprint*& rdprint)
{
    ImprimeBoletosMatricial(FormularioReal(), titulos, rdprint);
}

void ImprimeBoletoGorvale(TDataSet*& titulos, TRDprint*& rdprint)
{
    ImprimeBoletosMatricial(FormularioGorvale(), titulos, rdprint);
}

}  // namespace zelva

// Each entry pairs an exported name and a caption with one of the functions above. The & in a
// caption stands before its shortcut letter.
ZELVA_TITLES_PRINTOUT_EXPORT(ex_imprime_boletos_nota_saida_banco_do_brasil,
                             "Boletos da nota de saída - Banco do &Brasil...",
                             zelva::ImprimeBoletosNotaSaidaBancoDoBrasil)
ZELVA_TITLES_PRINTOUT_EXPORT(ex_imprime_boletos_nota_saida_bradesco, "Boletos da nota de saída - Bra&desco...",
                             zelva::ImprimeBoletosNotaSaidaBradesco)
ZELVA_TITLES_PRINTOUT_EXPORT(ex_imprime_boletos_nota_saida_credinosp, "Boletos da nota de saída - &Credinosp...",
                             zelva::ImprimeBoletosNotaSaidaCredinosp)
ZELVA_TITLES_PRINTOUT_EXPORT(ex_imprime_boletos_nota_saida_real, "Boletos da nota de saída - Banco &Real...",
                             zelva::ImprimeBoletosNotaSaidaReal)
ZELVA_TITLES_PRINTOUT_EXPORT(ex_impressao_boleto_gorvale, "Boleto &Gorvale...", zelva::ImprimeBoletoGorvale)
