/*
 * Prints the duplicatas of receivable titles in two layouts and sets the printed ones from 'G' to
 * 'I'. The Lunquavert path reads the host form's query into records, builds one text of 36-line
 * forms, sends it to the raw print queue as a single job and marks the titles together once the
 * queue accepts it. The Vordalina path loads its own SQL into the same host query and prints each
 * title as a separate RDprint job, marked right after that job closes. Both depend on title or
 * invoice numbers already stored in ZELVA.CLAUSULA_IN, under key 0 for Lunquavert and key 2 for
 * Vordalina. Both also leave the last amount in words in the host form's members.
 */
#include "boletos/printouts/Duplicatas.h"

#include <optional>

#include <QDir>

#include "frame/text/Documentos.h"
#include "frame/text/TextRoutines.h"
#include "host/interface/Exports.h"
#include "platform/core/Ansi.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/dotmatrix/RDprint.h"
#include "platform/dotmatrix/RawPrintQueue.h"
#include "platform/ui/InputBox.h"
#include "platform/validators/Extenso.h"

namespace zelva {
namespace {

// Serves as the host's ArquivoTexto while the job is built, as the name handed to the print queue
// and as the name quoted when the queue refuses.
const QString kArquivoDuplicatas = QStringLiteral("Dup.txt");

QString data(TDateTime valor) { return FormatDateMask(valor, QStringLiteral("dd/mm/yyyy")); }

// Reads the record the cursor stands on without moving it, so the caller must have the query open
// and positioned. The city comes from the field descricao.
DuplicataLunquavert leDuplicata(TQuery& q)
{
    auto texto = [&](const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).AsString(); };
    DuplicataLunquavert d;
    d.dataEmissao = q.FieldByName(QStringLiteral("data_emissao")).AsDateTime();
    d.notaSaida = q.FieldByName(QStringLiteral("nota_saida")).AsInteger();
    d.valor = q.FieldByName(QStringLiteral("valor")).AsCurrency();
    d.numeroTitulo = texto("numero_titulo");
    d.dataVencimento = q.FieldByName(QStringLiteral("data_vencimento")).AsDateTime();
    d.razaoSocial = texto("razao_social");
    d.endereco = texto("endereco");
    d.cidade = texto("descricao");
    d.uf = texto("uf");
    d.cep = texto("cep");
    d.cgc = texto("cgc");
    d.inscricaoEstadual = texto("inscricao_estadual");
    return d;
}

// Opens the duplicata query on the base text and the host's invoice list.
void abreDuplicatas(TF_Nota_Saida& nota)
{
    TQuery& q = nota.Q_Duplicata();
    q.Close();
    q.SQL.Clear();
    // The condition is glued straight onto the base text, so SQLDuplicata must already have a
    // WHERE clause, define the alias nf and end in a blank or line break.
    q.SQL.Add(nota.SQLDuplicata() + QStringLiteral("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM "
                                                   "ZELVA.CLAUSULA_IN WHERE CHAVE = 0) order by nf.nota_saida"));
    q.Open();
}

// Marks the duplicatas of the titles printed ('G' to 'I'), in one transaction.
void marcaImpressas(TDatabase& database, const std::vector<int>& titulos)
{
    // No titles means no transaction is opened at all.
    if (titulos.empty())
        return;
    database.StartTransaction();
    try {
        TQuery marca(database);
        marca.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'I'"));
        marca.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"));
        // A title that is no longer 'G' matches no row and is passed over without an error, so
        // printing a title again leaves its status as it was.
        marca.SQL.Add(QStringLiteral("   AND SITUACAO_DUPLICATA = 'G'"));
        for (int titulo : titulos) {
            marca.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsInteger(titulo);
            marca.ExecSQL();
        }
        database.Commit();
    } catch (...) {
        // A failed Commit may already have ended the transaction, so the rollback is tried only
        // while one is open. The error is then raised again, and the caller learns that the
        // marking failed.
        if (database.InTransaction())
            database.Rollback();
        throw;
    }
}

// The words of an amount as the duplicatas write them, with the three pieces
// left in the host form's members.
QString extensoNoFormulario(TF_Nota_Saida& nota, const QString& extenso, int largura)
{
    // Members are overwritten on every call; after a run over several titles they hold the last
    // one's words. The pieces keep the case and accents of the text passed in.
    const QStringList partes = PartesExtenso(extenso, largura, 3);
    nota.ValorExtenso() = extenso;
    nota.ValorExtenso1() = partes.value(0);
    nota.ValorExtenso2() = partes.value(1);
    nota.ValorExtenso3() = partes.value(2);
    return extenso;
}

}  // namespace

// Cuts by character count, not at word ends, and returns exactly the number of pieces asked for.
// With width 90 and 3 pieces, 200 characters give 90, 90 and 20; 50 characters give one piece and
// two empty ones; whatever lies past 270 is dropped.
QStringList PartesExtenso(const QString& extenso, int largura, int partes)
{
    QStringList pedacos;
    for (int i = 0; i < partes; ++i)
        pedacos << extenso.mid(qsizetype(i) * largura, largura);
    return pedacos;
}

// Builds one form as exactly 36 lines, where a line's place in the list is its row on the paper.
// Adding or removing a line moves everything below it and must be balanced to keep the total.
QStringList LinhasDuplicataLunquavert(const DuplicataLunquavert& d, const QStringList& extenso)
{
    QStringList linhas;
    linhas.reserve(36);
    // ASCII ESC and SI, which ESC/P printers take as condensed type; the wide left margins below
    // count on it. The codes occupy row 1, so the date falls on row 6.
    linhas << QString(QChar(27)) + QChar(15);
    linhas << QString() << QString() << QString() << QString();
    linhas << Espacos(90) + data(d.dataEmissao);
    linhas << QString() << QString() << QString();
    linhas << Espacos(38) + FormatNumberMask(double(d.notaSaida), QStringLiteral("000000")) + Espacos(17)
                  + FormatNumberMask(d.valor, QStringLiteral("###,###,##0.00")) + Espacos(17) + d.numeroTitulo
                  + Espacos(9) + data(d.dataVencimento);
    // The bounds are the row numbers left blank: rows 11 to 16, which puts the customer's name on
    // row 17.
    for (int i = 11; i <= 16; ++i)
        linhas << QString();
    const QString margem = Espacos(47);
    linhas << margem + d.razaoSocial;
    linhas << margem + d.endereco;
    linhas << margem + d.cidade.trimmed() + Espacos(54) + d.uf;
    linhas << margem + d.cidade + QStringLiteral(" - ") + d.uf + Espacos(43) + d.cep;
    linhas << margem + d.endereco;
    linhas << margem + d.cgc + Espacos(43) + d.inscricaoEstadual;
    linhas << QString() << QString();
    // Rows 25 to 27; value(i) gives an empty string for a missing piece, so a short list still
    // fills its three rows.
    for (int i = 0; i < 3; ++i)
        linhas << margem + extenso.value(i);
    // Rows 28 to 36 are blank, so the next title's form starts 36 rows below this one's start.
    while (linhas.size() < 36)
        linhas << QString();
    return linhas;
}

// Joins the forms without any separator, since their fixed length alone keeps them aligned. The
// amount in words is worked out here again from each value, not taken from the host's members. An
// empty list yields just the closing printer code and its line end.
QByteArray ArquivoDuplicatasLunquavert(const std::vector<DuplicataLunquavert>& duplicatas, const TExtenso& extenso)
{
    QStringList linhas;
    for (const DuplicataLunquavert& d : duplicatas)
        linhas << LinhasDuplicataLunquavert(d, PartesExtenso(extenso.Texto(d.valor).toUpper(), 90, 3));
    // ESC and DC2 close the job after the last form, to take the printer out of the condensed type
    // set on each form's first row.
    linhas << QString(QChar(27)) + QChar(18);
    // The join puts line ends only between lines, so the last one is added by hand. Accented
    // letters leave as single Windows-1252 bytes.
    return toWindows1252(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void ImprimeDuplicataLunquavert(TF_Nota_Saida*& formulario)
{
    if (!formulario)
        throw Exception(QStringLiteral("ImprimeDuplicataLunquavert: o programa não passou a nota de saída."));
    TF_Nota_Saida& nota = *formulario;

    nota.ArquivoTexto() = kArquivoDuplicatas;
    abreDuplicatas(nota);
    if (nota.Q_Duplicata().IsEmpty()) {
        // With no duplicatas under the usual query, the invoice's SEQUENCIAL_ROMANEIO is checked;
        // a QUANTIDADE above zero switches to the Mercador query.
        TQuery& mercador = nota.Q_Verifica_Mercador();
        mercador.Close();
        mercador.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
            .SetAsInteger(nota.Q_Nota_Saida().FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger());
        mercador.Open();
        if (mercador.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0) {
            // abreDuplicatas reads its base text from SQLDuplicata, so the replacement goes there
            // before the second call, and it stays in the host form after the run.
            nota.SQLDuplicata() = nota.Q_Duplicata_Mercador().SQL.Text();
            abreDuplicatas(nota);
        }
    }

    TQuery& q = nota.Q_Duplicata();
    std::vector<DuplicataLunquavert> duplicatas;
    std::vector<int> titulos;
    // Title numbers are collected in the same pass because the cursor is past the last record by
    // the time they are needed for marking.
    for (q.First(); !q.Eof(); q.Next()) {
        duplicatas.push_back(leDuplicata(q));
        titulos.push_back(q.FieldByName(QStringLiteral("sequencial_titulo_receber")).AsInteger());
        extensoNoFormulario(nota, nota.Extenso().Texto(duplicatas.back().valor).toUpper(), 90);
    }
    const QByteArray arquivo = ArquivoDuplicatasLunquavert(duplicatas, nota.Extenso());
    const QueueOutcome envio = SendTextToRawQueue(arquivo, kArquivoDuplicatas);
    // Cleared before the outcome is tested, so a refused job leaves it empty too.
    nota.ArquivoTexto().clear();
    if (!envio.accepted)
        throw Exception(QStringLiteral("As duplicatas não foram impressas: a impressora não aceitou o arquivo ")
                        + kArquivoDuplicatas + QStringLiteral(" (") + envio.message
                        + QStringLiteral("). Nenhuma duplicata foi marcada como impressa."));
    // Reached only when the queue took the whole job; a refusal has already raised, leaving every
    // title unmarked.
    marcaImpressas(q.Database(), titulos);
}

QString TextoCondicoesEspeciais(const QString& resposta)
{
    if (resposta.trimmed().isEmpty())
        return {};
    return QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE %S AO MES").replace(QStringLiteral("%S"), resposta);
}

// Selects the unsettled titles listed under key 2. The due date is the original one when the
// configuration says 'O'. Concatenating a null in Oracle adds nothing, so the CASE around each
// part of PRACA_PAGAMENTO keeps labels such as ' - CEP.' from standing alone. The cross join
// relies on CONFIG_ZELVA having one row: with none, no title would come back. Titles without an
// invoice, bank or representative still appear, thanks to the left joins.
QString SqlTitulosVordalina()
{
    return QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_EMISSAO,\n"
        "       CASE WHEN CFG.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN T.DATA_VENCIMENTO_ORIGINAL\n"
        "            ELSE T.DATA_VENCIMENTO END DATA_VENCIMENTO,\n"
        "       T.VALOR, T.DESCONTO, T.DATA_DESCONTO, E.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n"
        "       C.RAZAO_SOCIAL, C.ENDERECO || ' ' || C.NUMERO ENDERECO, C.CEP, C.CGC, C.TIPO_PESSOA,\n"
        "       C.INSCRICAO_ESTADUAL,\n"
        "       C.ENDERECO_COBRANCA || ' ' || C.NUMERO_COBRANCA\n"
        "         || CASE WHEN C.CEP_COBRANCA IS NOT NULL THEN ' - CEP.' || C.CEP_COBRANCA END\n"
        "         || CASE WHEN C.CIDADE_COBRANCA IS NOT NULL THEN ' - ' || C.CIDADE_COBRANCA END\n"
        "         || CASE WHEN C.UF_COBRANCA IS NOT NULL THEN '-' || C.UF_COBRANCA END PRACA_PAGAMENTO,\n"
        "       NVL(C.BAIRRO_COBRANCA, NVL(C.BAIRRO, ' - ')) BAIRRO_COBRANCA,\n"
        "       C.CIDADE DESCRICAO, C.UF,\n"
        "       CASE WHEN R.CODIGO_REPRESENTANTE IS NOT NULL\n"
        "            THEN R.CODIGO_REPRESENTANTE || ' - ' || R.RAZAO_SOCIAL END REPRESENTANTE,\n"
        "       CASE WHEN B.CODIGO_BANCO IS NOT NULL THEN B.CODIGO_BANCO || ' - ' || B.NOME END BANCO,\n"
        "       T.ABATIMENTO, TO_CHAR(N.DATA_SAIDA, 'DD') NOTA_DIA_SAIDA\n"
        "  FROM ZELVA_FIN.TITULO_RECEBER T\n"
        "  JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
        "  JOIN ZELVA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
        "  LEFT JOIN ZELVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE\n"
        "  LEFT JOIN ZELVA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO\n"
        "  LEFT JOIN ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
        "         ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
        "  LEFT JOIN ZELVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA\n"
        "  CROSS JOIN ZELVA.CONFIG_ZELVA CFG\n"
        " WHERE T.DATA_BAIXA IS NULL\n"
        "   AND T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 2)\n"
        " ORDER BY T.SEQUENCIAL_TITULO_RECEBER");
}

// The text is loaded once per run; each title then only sets the parameter and reopens the query.
QString SqlObservacoesVordalina()
{
    return QStringLiteral(
        "SELECT ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1, OBSERVACAO2, OBSERVACAO3,\n"
        "       OBSERVACAO4\n"
        "  FROM ZELVA_FIN.TITULO_RECEBER_OBSERVACAO\n"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber\n"
        " ORDER BY ID_TITULO_RECEBER_OBSERVACAO");
}

namespace {

// Rural property whose address and producer registration take the place of the customer's on the
// form.
struct Propriedade {
    QString inscricaoProdutor;
    QString endereco;
    QString cidade;
    QString cep;
    QString uf;
};

// Follows the title to its VENDA_PDV and from there to the property. A title without that chain
// gives nullopt, and the caller falls back on the customer's data; of several rows, the first is
// used.
std::optional<Propriedade> propriedadeDoTitulo(TDatabase& database, int titulo)
{
    TQuery q(database);
    q.SQL.Add(QStringLiteral("SELECT P.INSCRICAO_PRODUTOR, P.ENDERECO, P.CIDADE, P.CEP, P.UF"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"));
    q.SQL.Add(QStringLiteral("  JOIN ZELVA_FIN.VENDA_PDV V ON V.ID_VENDA_PDV = RT.ID_VENDA_PDV"));
    q.SQL.Add(QStringLiteral("  JOIN ZELVA_COOP.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = V.ID_PROPRIEDADE_RURAL"));
    q.SQL.Add(QStringLiteral(" WHERE RT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsInteger(titulo);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    auto texto = [&](const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).AsString(); };
    return Propriedade{texto("INSCRICAO_PRODUTOR"), texto("ENDERECO"), texto("CIDADE"), texto("CEP"), texto("UF")};
}

// "REF. ACORDO COMERCIAL" for a title under a commercial agreement: an
// instruction changing its abatement, on an order with a contractual discount.
QString textoAcordo(TDatabase& database, int titulo)
{
    TQuery q(database);
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) QUANTIDADE FROM ZELVA_FIN.INSTRUCAO_TITULO IT"));
    q.SQL.Add(QStringLiteral("  JOIN ZELVA_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO = IT.CODIGO_INSTRUCAO"));
    q.SQL.Add(QStringLiteral(" WHERE IT.SEQUENCIAL_TITULO_RECEBER = :TITULO AND IC.CAMPO_MODIFICACAO = 'A'"));
    q.SQL.Add(QStringLiteral("   AND EXISTS (SELECT 1 FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"));
    q.SQL.Add(QStringLiteral("                 JOIN ZELVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO"));
    q.SQL.Add(QStringLiteral("                 JOIN ZELVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"));
    q.SQL.Add(QStringLiteral("                WHERE RT.SEQUENCIAL_TITULO_RECEBER = IT.SEQUENCIAL_TITULO_RECEBER"));
    q.SQL.Add(QStringLiteral("                  AND I.DESCONTO_CONTRATUAL > 0)"));
    q.ParamByName(QStringLiteral("TITULO")).SetAsInteger(titulo);
    q.Open();
    // A COUNT without grouping returns one row even when nothing matches, so the field can be read
    // without an empty check.
    return q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0 ? QStringLiteral("REF. ACORDO COMERCIAL")
                                                                       : QString();
}

// inicio counts from 1, so the calls at 1, 44 and 87 with width 43 take characters 1-43, 44-86 and
// 87-129. These are the same cuts PartesExtenso makes, here without accents and in capitals.
QString pedacoExtenso(const QString& texto, int inicio, int largura)
{
    return RemoveAcentos(texto.mid(inicio - 1, largura)).toUpper();
}

// Places one title on the page by row and column; the caller must have opened the job and shows
// the set-up afterwards. The property and agreement lookups use queries of their own, so the
// cursor of t stays on this title.
void imprimeDuplicataVordalina(TF_Nota_Saida& nota, TQuery& t, TRDprint& rd)
{
    const int titulo = t.FieldByName(QStringLiteral("sequencial_titulo_receber")).AsInteger();
    auto texto = [&](const char* nome) { return t.FieldByName(QString::fromLatin1(nome)).AsString(); };
    // An amount as the users write it: "25,20", "1.260,00".
    auto numero = [&](const char* nome) {
        return FormatNumberMask(t.FieldByName(QString::fromLatin1(nome)).AsCurrency(), QStringLiteral("#,##0.00"));
    };
    const QString acordo = textoAcordo(t.Database(), titulo);
    const std::optional<Propriedade> propriedade = propriedadeDoTitulo(t.Database(), titulo);

    const TDateTime emissao = t.FieldByName(QStringLiteral("data_emissao")).AsDateTime();
    const DataHora e = DecodificaDataHora(emissao);
    const QString mes = PegaMesExtenso(e.mes).toUpper();
    const QString ano = QString::number(e.ano);
    rd.Imp(7, 56, FormatDateMask(emissao, QStringLiteral("dd")) + QStringLiteral(" DE ") + mes + QStringLiteral(" DE ") + ano);
    rd.Imp(9, 7, mes);
    rd.Imp(9, 22, ano);

    const Currency valor = t.FieldByName(QStringLiteral("valor")).AsCurrency();
    rd.ImpF(11, 29, texto("numero_titulo"), {comp17});
    rd.Imp(11, 38, QStringLiteral("R$"));
    // Padding to 10 makes amounts end in column 50: "1.234,50" gets two leading blanks.
    rd.Imp(11, 41, CompletaEspacosEsquerda(FormatNumberMask(valor, QStringLiteral(",0.00")), 10));
    rd.ImpF(11, 53, texto("numero_titulo"), {comp17});
    const TField& vencimento = t.FieldByName(QStringLiteral("data_vencimento"));
    // A title due on its issue date prints "C/Apresen." instead of a date. The null test comes
    // first, so a missing due date is left blank and never compared.
    const bool apresentacao = !vencimento.IsNull() && vencimento.AsDateTime() == emissao;
    rd.ImpF(11, 62, apresentacao ? QStringLiteral("C/Apresen.") : vencimento.IsNull() ? QString() : data(vencimento.AsDateTime()),
            {comp12});

    // Row 13 shows either the abatement or the discount, and the abatement wins when both are set.
    // The agreement text goes only with an abatement, as in "R$ 25,20 REF. ACORDO COMERCIAL".
    if (t.FieldByName(QStringLiteral("abatimento")).AsCurrency() > Currency()) {
        rd.ImpF(13, 36, QStringLiteral("R$ ") + numero("abatimento") + u' ' + acordo, {comp17});
    } else if (t.FieldByName(QStringLiteral("desconto")).AsCurrency() > Currency()) {
        rd.Imp(13, 38, numero("desconto"));
        rd.Imp(13, 60, texto("data_desconto"));
    }
    rd.ImpF(14, 38, nota.CondicoesEspeciais(), {comp17});

    rd.Imp(15, 39, texto("razao_social"));
    // With a property, its address, city, CEP, UF and producer registration are printed; the name,
    // payment place, district and tax number remain the customer's.
    rd.Imp(16, 39, propriedade ? propriedade->endereco : texto("endereco"));
    rd.Imp(17, 39, propriedade ? propriedade->cidade : texto("descricao"));
    rd.ImpF(17, 66, propriedade ? propriedade->cep : texto("cep"), {comp17});
    rd.ImpF(17, 77, (propriedade ? propriedade->uf : texto("uf")) + u' ', {comp17});
    rd.ImpF(18, 39, texto("praca_pagamento").left(70), {comp17});
    rd.ImpF(19, 39, texto("bairro_cobranca").left(50), {comp17});
    const QString cgc = texto("cgc");
    // Type 'J' is formatted as a CNPJ; every other value, blank included, as a CPF.
    rd.ImpF(20, 39, texto("tipo_pessoa") == QLatin1String("J") ? FormataCNPJ(cgc) : FormataCPF(cgc), {comp17});
    rd.ImpF(20, 66, propriedade ? propriedade->inscricaoProdutor : texto("inscricao_estadual"), {comp17});

    // The three rows hold 3 × 43 = 129 characters, so 135 asterisks fill them to the end however
    // short the words are, leaving no room to write in a larger amount.
    const QString palavras = (nota.Extenso().Texto(valor) + u' ' + ReplicaCaractere(u'*', 135)).trimmed();
    extensoNoFormulario(nota, palavras, 43);
    rd.Imp(22, 38, pedacoExtenso(palavras, 1, 43));
    rd.Imp(23, 38, pedacoExtenso(palavras, 44, 43));
    rd.Imp(24, 38, pedacoExtenso(palavras, 87, 43));

    const QString dia = texto("nota_dia_saida");
    // A title with no linked invoice has no departure day, and row 31 is then left out.
    if (!dia.trimmed().isEmpty())
        rd.Imp(31, 29, dia);
    rd.Imp(32, 29, texto("descricao_especie_cobranca"));
    // The label takes 16 of the 52 characters, which leaves 36 for the representative's code and
    // name. It is printed even when there is no representative.
    rd.Imp(33, 29, (QStringLiteral("REPRESENTANTE.: ") + texto("representante")).left(52));

    TQuery& obs = nota.Q_Observacao();
    obs.Close();
    obs.ParamByName(QStringLiteral("sequencial_titulo_receber")).SetAsInteger(titulo);
    obs.Open();
    // Observations run down from row 13, one row per record, at the left of the title's block. The
    // amount, padded to 10 from column 17, ends in column 26.
    int linha = 13;
    for (; !obs.Eof(); obs.Next(), ++linha) {
        rd.Imp(linha, 2, obs.FieldByName(QStringLiteral("OBSERVACAO1")).AsString());
        rd.Imp(linha, 5, obs.FieldByName(QStringLiteral("OBSERVACAO2")).AsString());
        rd.Imp(linha, 13, obs.FieldByName(QStringLiteral("OBSERVACAO3")).AsString());
        rd.Imp(linha, 17,
               CompletaEspacosEsquerda(
                   FormatNumberMask(obs.FieldByName(QStringLiteral("OBSERVACAO4")).AsCurrency(), QStringLiteral("0.00")),
                   10));
    }
}

}  // namespace

void ImprimeDuplicataVordalina(TF_Nota_Saida*& formulario)
{
    if (!formulario)
        throw Exception(QStringLiteral("ImprimeDuplicataVordalina: o programa não passou a nota de saída."));
    TF_Nota_Saida& nota = *formulario;
    // The question is asked once for the life of the flag in the host form; later runs reuse the
    // stored text, even an empty one.
    if (!nota.PerguntouCondicoes()) {
        nota.CondicoesEspeciais() =
            TextoCondicoesEspeciais(InputBox(QStringLiteral("Condições Especiais"), QString(), QStringLiteral("5,00%")));
        nota.PerguntouCondicoes() = true;
    }

    TQuery& t = nota.Q_Duplicata();
    t.Close();
    t.SQL.Clear();
    t.SQL.Add(SqlTitulosVordalina());
    t.Open();
    // The SQL must be in place before the first title, because imprimeDuplicataVordalina sets its
    // parameter and opens it.
    TQuery& obs = nota.Q_Observacao();
    obs.Close();
    obs.SQL.Clear();
    obs.SQL.Add(SqlObservacoesVordalina());

    TRDprint& rd = nota.RDprint();
    rd.Titulo = QStringLiteral("Duplicata");
    // One job and one set-up dialog per title. Cancelling one moves on to the next, while a
    // refusal raises and ends the run; titles confirmed before it are already committed as
    // printed.
    for (t.First(); !t.Eof(); t.Next()) {
        rd.Abrir();
        imprimeDuplicataVordalina(nota, t, rd);
        // The answer is kept because marking has to wait for Fechar: a refused job raises there,
        // before its title could be set to 'I'.
        const bool confirmado = rd.Setup();
        rd.Fechar();  // a cancelled job is dropped; a refused one raises
        if (confirmado)
            marcaImpressas(t.Database(), {t.FieldByName(QStringLiteral("sequencial_titulo_receber")).AsInteger()});
    }
}

}  // namespace zelva

// Placed outside the namespace, hence the qualified function names. Each entry ties an exported
// name and a caption to its printing routine.
ZELVA_INVOICE_PRINTOUT_EXPORT(ex_impressao_duplicata_lunquavert, "Duplicata &Lunquavert...",
                              zelva::ImprimeDuplicataLunquavert)
ZELVA_INVOICE_PRINTOUT_EXPORT(ex_impressao_duplicata_vordalina, "Duplicata &Vordalina...",
                              zelva::ImprimeDuplicataVordalina)
