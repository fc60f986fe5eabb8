/*
 * Builds an NF-e's TX2 as a list of text lines and stores it on the note at the end. The header
 * row comes first with its references, billing and other note-level parts, then the items, the
 * payments and the e-mail. The payments step reads a header line already in the list and may
 * remove it, so it has to follow the header. The items' optional parts are read for the whole note
 * at once and kept in m_partes by item, where the item methods find their lines.
 */
#include "edoc/server/Tx2NFe.h"

#include <initializer_list>

#include <QDate>
#include <QDateTime>

#include "edoc/server/NotaFiscalEdoc.h"
#include "edoc/server/Tx2.h"
#include "edoc/server/Tx2NFeSql.h"
#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva::edoc {
namespace {

struct Parametro {
    const char* nome;
    QVariant valor;
};

// Opens the tag query with the parameters its statement names; those it
// does not name are left out, so one list serves queries that use part of
// it.
void abre(TQuery& q, const QString& sql, std::initializer_list<Parametro> parametros)
{
    q.SQL.SetText(sql);
    for (const Parametro& p : parametros) {
        TParam* param = q.FindParam(QLatin1String(p.nome));
        if (!param)
            continue;
        const QVariant& v = p.valor;
        // Null is tested before the type is looked at, and an empty text is bound as null further
        // down, in line with Oracle, which treats the two alike.
        if (!v.isValid() || v.isNull())
            param->SetNull();
        else if (v.typeId() == QMetaType::QString)
            v.toString().isEmpty() ? param->SetNull() : param->SetAsString(v.toString());
        else if (v.typeId() == QMetaType::Double)
            param->SetAsFloat(v.toDouble());
        else
            param->SetAsInteger(v.toLongLong());
    }
    q.Open();
}

void parte(QStringList& lista, const QString& nome, TQuery& q)
{
    lista << QStringLiteral("INCLUIRPARTE=") + nome;
    AdicionarCamposTX2(lista, q);
    lista << QStringLiteral("SALVARPARTE=") + nome;
}

// Both an empty result and a null in the first column mean that the note has no item in the given
// tax situations.
bool existe(const QStringList& situacoes, double idNota)
{
    TQuery q(QStringLiteral("Data_Base"));
    abre(q, sqlnfe::ExisteCST(situacoes), {{"id_nota", idNota}});
    return !q.IsEmpty() && !q.Fields(0).IsNull();
}

int naoEnviaTransporte(int empresa)
{
    const QVariant v = PegaValorConsulta(QStringLiteral("SELECT NAO_ENVIAR_TRANSP_OP_INTERMUN FROM ZELVA_VEN.PARAMETROS"
                                                        " WHERE CODIGO_EMPRESA = :EMPRESA"),
                                         {{QStringLiteral("EMPRESA"), empresa}});
    return v.isNull() ? 0 : v.toInt();
}

bool empresaPessoaFisica(int empresa)
{
    return PegaValorConsulta(QStringLiteral("SELECT TIPO_PESSOA FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA"),
                             {{QStringLiteral("EMPRESA"), empresa}})
               .toString()
               .trimmed()
           == u"F";
}

// Reduces a label to its code, "Produção" to P and "Homologação" to H. An empty label stays empty,
// so each caller applies its own default.
QString primeiraLetra(const QString& rotulo) { return rotulo.trimmed().left(1); }

const QString kIndIntermed = QStringLiteral("indIntermed_B25c=");

// Each row's field lines, by the item its key names, in the query's order.
using LinhasPorItem = QHash<qint64, QList<QStringList>>;

// Runs a query once and files its rows by item, which spares a query per item. Each row becomes
// its own list of lines: an item with two rows gets two entries, one without rows gets no key.
LinhasPorItem linhasPorItem(const QString& sql, std::initializer_list<Parametro> parametros)
{
    TQuery q(QStringLiteral("Data_Base"));
    abre(q, sql, parametros);
    LinhasPorItem linhas;
    // The query's last column has to be the item's id; with another column at the end the rows
    // would be filed under wrong keys.
    const int chave = q.FieldCount() - 1;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList campos;
        AdicionarCamposTX2(campos, q);
        linhas[q.Fields(chave).AsLargeInt()].append(campos);
    }
    q.Close();
    return linhas;
}

// Returns a reference into linhas, or to a shared empty list when the item has no rows, so callers
// can loop or test isEmpty directly. The double id is rounded to match the integer keys.
const QList<QStringList>& de(const LinhasPorItem& linhas, double idItem)
{
    static const QList<QStringList> nenhuma;
    const auto it = linhas.constFind(qRound64(idItem));
    return it == linhas.cend() ? nenhuma : *it;
}

void parte(QStringList& lista, const QString& nome, const QStringList& campos)
{
    lista << QStringLiteral("INCLUIRPARTE=") + nome;
    lista += campos;
    lista << QStringLiteral("SALVARPARTE=") + nome;
}

}  // namespace

// A null log is replaced here, which is why the other methods use m_contexto.log without testing
// it.
TTx2NFe::TTx2NFe(ContextoTx2NFe contexto) : m_contexto(std::move(contexto))
{
    if (!m_contexto.log)
        m_contexto.log = &LogSemTela();
}

// An empty label means P at once; the server's environment is not asked here, unlike in
// adicionarPagamentosNFe.
QString TTx2NFe::ambienteNota() const
{
    const QString letra = primeiraLetra(m_contexto.ambiente).toUpper();
    return letra.isEmpty() ? QStringLiteral("P") : letra;
}

// The list is started afresh on each call and is complete only once SALVAR is in it. An exception
// on the way, such as a refused payment code, leaves a partial list in nfe.NFe that was not
// stored.
void TTx2NFe::MontarTX2NFe(TNFe& nfe)
{
    QStringList& lista = nfe.NFe;
    lista.clear();
    lista << QStringLiteral("INCLUIR");
    const double id = nfe.id_nota;
    const int empresa = buscarEmpresaNotaFiscal(id);

    TQuery q(QStringLiteral("Data_Base"));
    abre(q, sqlnfe::TagsNFe(),
         {{"id_nota", id},
          {"AMBIENTE", ambienteNota()},
          {"existeCST900", existe({QStringLiteral("900")}, id) ? 1 : 0},
          {"existeCST51", existe({QStringLiteral("051"), QStringLiteral("151"), QStringLiteral("251")}, id) ? 1 : 0},
          {"existeCSTMonofasica", existe({QStringLiteral("002"), QStringLiteral("015"), QStringLiteral("053")}, id) ? 1 : 0},
          {"NAO_ENVIA_TRANSP", naoEnviaTransporte(empresa)},
          {"impressora_edoc", m_contexto.impressora}});
    // Skips the three characters before the 44-digit key, so a 47-character ID_A03 yields its last
    // 44. With no row the key is empty, and the build stops with only INCLUIR in the list.
    nfe.chave_acesso = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("ID_A03")).AsString().mid(3, 44);
    if (nfe.chave_acesso.trimmed().isEmpty())
        throw Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    const bool pessoaFisica = empresaPessoaFisica(empresa);
    for (q.First(); !q.Eof(); q.Next()) {
        validarCategoriaNotaEntrada(q.FieldByName(QStringLiteral("tpNF_B11")).AsString(), id, *m_contexto.log);
        validarSerieEmitentePessoaFisica(q.FieldByName(QStringLiteral("serie_B07")).AsString(), pessoaFisica);
        AdicionarCamposTX2(lista, q);
        adicionarReferenciasNFe(lista, id);
        adicionarCobrancaNFe(lista, id);
        adicionarExportacaoNFe(lista, id);
        adicionarObservacoesContribuinteNFe(lista, id);
        adicionarAutorizadosXmlNFe(lista, id);
    }
    q.Close();
    adicionarItensNFe(lista, id);
    adicionarPagamentosNFe(lista, id);
    adicionarEmailNFeTX2(lista, id);
    lista << QStringLiteral("SALVAR");
    // A failed save does not end the build: the reason stays in m_falhaAoGuardar and goes to the
    // log, and nfe.NFe keeps the finished list. An empty text means success.
    m_falhaAoGuardar = GravarArquivoTX2NFe(id, lista);
    if (!m_falhaAoGuardar.isEmpty())
        m_contexto.log->exibirLog(QStringLiteral("Atenção! O TX2 não foi guardado na nota: ") + m_falhaAoGuardar,
                                  CorLog::Vermelho);
}

// The item parts of one note, as read in one go. The set itens names the items covered, even those
// without rows, so that an item with no optional data does not cause another read.
struct TTx2NFe::PartesItens {
    double nota = 0;
    QString modelo;
    QSet<qint64> itens;
    LinhasPorItem di, adicoes, credito, exportacao, detExport, combustivel;
    QHash<qint64, QString> drawback;
};

void TTx2NFe::carregarPartesItens(double idNota, const QString& modelo, QSet<qint64> itens)
{
    auto partes = std::make_shared<PartesItens>();
    partes->nota = idNota;
    partes->modelo = modelo;
    partes->itens = std::move(itens);
    const QString letra = primeiraLetra(m_contexto.ambiente);
    const QString ambiente = letra.isEmpty() ? QStringLiteral("P") : letra;
    partes->di = linhasPorItem(sqlnfe::TagsNFeItemDI(), {{"id_nota_fiscal", idNota}, {"MODELO_DOC", modelo}, {"AMBIENTE", ambiente}});
    partes->adicoes = linhasPorItem(sqlnfe::TagsNFeItemDIAdicoes(), {{"id_nota_fiscal", idNota}});
    partes->credito = linhasPorItem(sqlnfe::TagsNFeItemCredPresumido(),
                                    {{"id_nota_fiscal", idNota}, {"MODELO_DOC", modelo}, {"AMBIENTE", ambiente}});
    partes->exportacao = linhasPorItem(sqlnfe::TagsNFeItemExportacao(), {{"id_nota_fiscal", idNota}});
    partes->detExport = linhasPorItem(sqlnfe::DetExportIndireta(), {{"id_nota_fiscal", idNota}});
    partes->combustivel = linhasPorItem(sqlnfe::TagsNFeItemIndicadorOrigemCombustivel(), {{"id_nota_fiscal", idNota}});
    TQuery q(QStringLiteral("Data_Base"));
    abre(q, sqlnfe::BuscaDrawBack(), {{"id_nota_fiscal", idNota}});
    // The columns are the number and then the item. Rows without a number are skipped, and a later
    // number for the same item replaces the earlier one.
    for (q.First(); !q.Eof(); q.Next())
        if (!q.Fields(0).IsNull())
            partes->drawback.insert(q.Fields(1).AsLargeInt(), q.Fields(0).AsString().trimmed());
    q.Close();
    m_partes = std::move(partes);
}

// Reuses the loaded parts when they cover the item and match the model; a null modelo accepts
// whichever model they were read for. Otherwise it looks up the item's note and loads it, so an
// item method also works outside adicionarItensNFe. The reference is valid until the next load
// replaces m_partes.
const TTx2NFe::PartesItens& TTx2NFe::partesItens(double idItem, const QString& modelo)
{
    if (!m_partes || !m_partes->itens.contains(qRound64(idItem)) || (!modelo.isNull() && modelo != m_partes->modelo)) {
        const QVariant nota = PegaValorConsulta(
            QStringLiteral("SELECT ID_NOTA_FISCAL FROM ZELVA_NFE.ITEM_NOTA WHERE ID_ITEM_NOTA = :ITEM"), {{QStringLiteral("ITEM"), idItem}});
        const double idNota = nota.isNull() ? 0 : nota.toDouble();
        carregarPartesItens(idNota, modelo.isNull() ? buscarModeloNota(idNota) : modelo, {qRound64(idItem)});
    }
    return *m_partes;
}

void TTx2NFe::adicionarItensNFe(QStringList& lista, double idNota)
{
    const QString letra = primeiraLetra(m_contexto.ambiente);
    const QString ambiente = letra.isEmpty() ? QStringLiteral("P") : letra;
    const QString modelo = buscarModeloNota(idNota);
    TQuery q(QStringLiteral("Data_Base"));
    abre(q, sqlnfe::TagsNFeItem(),
         {{"id_nota_fiscal", idNota}, {"MODELO_DOC", modelo}, {"AMBIENTE", ambiente}, {"EMPRESA", buscarEmpresaNotaFiscal(idNota)}});
    const int chave = q.FieldCount() - 1;
    QSet<qint64> itens;
    // This first pass only gathers the ids, so that the parts are loaded for all items before the
    // second pass writes them. The load also replaces whatever an earlier build left in m_partes.
    for (q.First(); !q.Eof(); q.Next())
        itens.insert(q.Fields(chave).AsLargeInt());
    carregarPartesItens(idNota, modelo, std::move(itens));
    for (q.First(); !q.Eof(); q.Next()) {
        const double idItem = q.Fields(chave).AsFloat();
        lista << QStringLiteral("INCLUIRITEM");
        AdicionarCamposTX2(lista, q);
        adicionarImportacaoItemNFe(lista, idItem, modelo, ambiente);
        adicionarCreditoPresumidoItemNFe(lista, idItem, modelo, ambiente);
        adicionarTagsExportacaoItemNFe(lista, idItem);
        adicionarExportacaoItemNFe(lista, idItem);
        adicionarCombustivelItemNFe(lista, idItem);
        lista << QStringLiteral("SALVARITEM");
    }
    q.Close();
}

// Writes one DI at most, from the item's first row, with the additions nested before the part is
// closed, and returns whether it did. The unnamed argument has no effect: the environment was
// applied at loading.
bool TTx2NFe::adicionarImportacaoItemNFe(QStringList& lista, double idItem, const QString& modelo, const QString&)
{
    const PartesItens& partes = partesItens(idItem, modelo);
    const QList<QStringList>& di = de(partes.di, idItem);
    if (di.isEmpty())
        return false;
    lista << QStringLiteral("INCLUIRPARTE=DI");
    lista += di.first();
    adicionarAdicoesImportacaoNFe(lista, idItem);
    lista << QStringLiteral("SALVARPARTE=DI");
    return true;
}

// The null model accepts the parts the caller has just used. A different model would force a
// reload while the caller still holds a reference into them.
void TTx2NFe::adicionarAdicoesImportacaoNFe(QStringList& lista, double idItem)
{
    for (const QStringList& adicao : de(partesItens(idItem, {}).adicoes, idItem))
        parte(lista, QStringLiteral("ADI"), adicao);
}

void TTx2NFe::adicionarCreditoPresumidoItemNFe(QStringList& lista, double idItem, const QString& modelo, const QString&)
{
    const QList<QStringList>& credito = de(partesItens(idItem, modelo).credito, idItem);
    if (!credito.isEmpty())
        parte(lista, QStringLiteral("I05G"), credito.first());
}

// These fields go among the item's own with no part around them, so the call must come between
// INCLUIRITEM and SALVARITEM.
void TTx2NFe::adicionarTagsExportacaoItemNFe(QStringList& lista, double idItem)
{
    const QList<QStringList>& exportacao = de(partesItens(idItem, {}).exportacao, idItem);
    if (!exportacao.isEmpty())
        lista += exportacao.first();
}

void TTx2NFe::adicionarReferenciasNFe(QStringList& lista, double idNota)
{
    for (const auto& consulta : sqlnfe::ReferenciasNFe()) {
        TQuery q(QStringLiteral("Data_Base"));
        abre(q, consulta.sql, {{"id_nota", idNota}});
        for (q.First(); !q.Eof(); q.Next())
            parte(lista, QStringLiteral("Nref"), q);
        q.Close();
    }
}

// Without an invoice row the instalments are not written either. The invoice has a block of its
// own, so three instalments give four INCLUIRCOBRANCA blocks.
void TTx2NFe::adicionarCobrancaNFe(QStringList& lista, double idNota)
{
    TQuery fatura(QStringLiteral("Data_Base"));
    abre(fatura, sqlnfe::TagsNFeFatura(), {{"id_nota", idNota}});
    if (fatura.IsEmpty())
        return;
    lista << QStringLiteral("INCLUIRCOBRANCA");
    AdicionarCamposTX2(lista, fatura);
    lista << QStringLiteral("SALVARCOBRANCA");
    fatura.Close();
    TQuery duplicatas(QStringLiteral("Data_Base"));
    abre(duplicatas, sqlnfe::TagsNFeDuplicatas(), {{"id_nota", idNota}});
    for (duplicatas.First(); !duplicatas.Eof(); duplicatas.Next()) {
        lista << QStringLiteral("INCLUIRCOBRANCA");
        AdicionarCamposTX2(lista, duplicatas);
        lista << QStringLiteral("SALVARCOBRANCA");
    }
    duplicatas.Close();
}

void TTx2NFe::adicionarExportacaoNFe(QStringList& lista, double idNota)
{
    TQuery q(QStringLiteral("Data_Base"));
    abre(q, sqlnfe::TagsNFeExportacao(), {{"id_nota", idNota}});
    if (!q.IsEmpty())
        AdicionarCamposTX2(lista, q);
    q.Close();
}

void TTx2NFe::adicionarObservacoesContribuinteNFe(QStringList& lista, double idNota)
{
    TQuery q(QStringLiteral("Data_Base"));
    abre(q, sqlnfe::ObsCont(), {{"id_nota", idNota}});
    if (!q.IsEmpty())
        AdicionarCamposTX2(lista, q);
    q.Close();
}

void TTx2NFe::adicionarAutorizadosXmlNFe(QStringList& lista, double idNota)
{
    TQuery q(QStringLiteral("Data_Base"));
    abre(q, sqlnfe::TagsNFeAutorizaXML(), {{"id_nota", idNota}});
    for (q.First(); !q.Eof(); q.Next())
        parte(lista, QStringLiteral("AUTXML"), q);
    q.Close();
}

// Follows one of two paths: if the card query has rows, they are the payments and ParteNFe is not
// read; otherwise ParteNFe supplies them, after the indicator has been judged again. Either way
// the codes are checked before the first YA, so a refusal adds no payment lines.
void TTx2NFe::adicionarPagamentosNFe(QStringList& lista, double idNota)
{
    QString enviouB25c = lista.contains(kIndIntermed + u'1') ? QStringLiteral("1") : QStringLiteral("0");
    QString ambiente = primeiraLetra(m_contexto.ambiente);
    if (ambiente.isEmpty() && m_contexto.ambienteServidor)
        ambiente = primeiraLetra(m_contexto.ambienteServidor());
    ambiente = ambiente.isEmpty() ? QStringLiteral("P") : ambiente.toUpper();
    const int empresa = buscarEmpresaNotaFiscal(idNota);
    const QString modelo = buscarModeloNota(idNota);
    const QString cnpjIntermediador = buscarCNPJIntermediadorNota(idNota);
    const QString perfil = buscarPerfilIntermediadorNota(idNota);
    const auto vigencia = [&] { return buscarVigenciaNotaTecnica(QStringLiteral("2020.006"), empresa, modelo, 1, ambiente); };
    const TDateTime hoje = PegaDataServidor();
    std::optional<TDateTime> inicio = vigencia();
    const bool saida = buscarTipoDocumentoNota(idNota) == 1;

    // The card codes 16 to 19 only from the technical note's start on: the
    // note goes back to typing and the build ends.
    const auto confereCodigos = [&](TQuery& q) {
        // Taken from inicio at each call, so the second check uses the date fetched anew below.
        // Without a start date nothing is in force: code 17 is refused, while 15, or a blank that
        // converts to 0, passes.
        const bool emVigor = inicio && hoje >= *inicio;
        for (q.First(); !q.Eof(); q.Next()) {
            const int codigo = q.FieldByName(QStringLiteral("TPAG_YA02")).AsString().trimmed().toInt();
            if (codigo < 16 || codigo > 19 || emVigor)
                continue;
            m_contexto.log->exibirLog(
                QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia ")
                    + (inicio ? toQDateTime(*inicio).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString())
                    + QStringLiteral(" para o ambiente de ") + ambiente + u'.',
                CorLog::Vermelho);
            setarSituacaoNFeDigitacao(idNota);
            Abort();
        }
    };
    TQuery pagamentos(QStringLiteral("Data_Base"));
    abre(pagamentos, sqlnfe::TagsNFePagamentoCartao(),
         {{"id_nota_fiscal", idNota},
          {"ENVIOU_B25C", enviouB25c},
          {"CNPJ_INTERMED", cnpjIntermediador},
          {"ID_PERFIL", perfil},
          {"EMPRESA", empresa},
          {"MODELO_DOC", modelo},
          {"AMBIENTE", ambiente}});
    confereCodigos(pagamentos);
    TQuery yb(QStringLiteral("Data_Base"));
    abre(yb, sqlnfe::ParteYB(), {{"ENVIOU_B25C", enviouB25c}, {"CNPJ_INTERMED", cnpjIntermediador}, {"ID_PERFIL", perfil}});

    if (!pagamentos.IsEmpty()) {
        for (pagamentos.First(); !pagamentos.Eof(); pagamentos.Next())
            parte(lista, QStringLiteral("YA"), pagamentos);
        // The intermediary part is written once, after the payments, and only if the indicator
        // went out as 1 on an outgoing note.
        if (enviouB25c == u"1" && saida && inicio && hoje >= *inicio && !yb.IsEmpty())
            parte(lista, QStringLiteral("YB"), yb);
        return;
    }

    // Without a card sale the intermediary indicator goes only where the
    // technical note is in force.
    inicio = vigencia();
    const TDateTime inicioRegra = fromQDate(QDate(2021, 1, 1));
    // The start must be later than 1 January 2021 and already reached on the server's clock. A
    // start at exactly that midnight fails, one a day later passes once reached, and none at all
    // fails.
    if (!(inicio && *inicio > inicioRegra && *inicio <= hoje)) {
        // Goes backwards so that a removal does not shift lines still to be visited. The flag is
        // cleared with the line, which keeps the queries below in step with the header.
        for (qsizetype i = lista.size() - 1; i >= 0; --i)
            if (lista.at(i).startsWith(kIndIntermed))
                lista.removeAt(i);
        enviouB25c = QStringLiteral("0");
    }
    TQuery outros(QStringLiteral("Data_Base"));
    abre(outros, sqlnfe::ParteNFe(),
         {{"ID_NOTA_FISCAL", idNota},
          {"ENVIOU_B25C", enviouB25c},
          {"CNPJ_INTERMED", cnpjIntermediador},
          {"EMPRESA", empresa},
          {"MODELO_DOC", modelo},
          {"AMBIENTE", ambiente}});
    confereCodigos(outros);
    // Opened again because enviouB25c may have become 0 since the first time. If it is still 1,
    // the start date was met above, so the YB test below needs no date.
    abre(yb, sqlnfe::ParteYB(), {{"ENVIOU_B25C", enviouB25c}, {"CNPJ_INTERMED", cnpjIntermediador}, {"ID_PERFIL", perfil}});
    for (outros.First(); !outros.Eof(); outros.Next())
        parte(lista, QStringLiteral("YA"), outros);
    if (enviouB25c == u"1" && saida && !yb.IsEmpty())
        parte(lista, QStringLiteral("YB"), yb);
}

// A drawback number alone still gives one detExport. With indirect exports each row gets its own,
// repeating the number: two rows give two parts with the same nDraw_I51. With neither, nothing is
// written.
void TTx2NFe::adicionarExportacaoItemNFe(QStringList& lista, double idItem)
{
    const PartesItens& partes = partesItens(idItem, {});
    const QString numero = partes.drawback.value(qRound64(idItem));
    const auto linhaDrawback = [&] {
        if (!numero.isEmpty())
            lista << LinhaTx2(QStringLiteral("nDraw_I51"), numero);
    };
    const QList<QStringList>& exportacoes = de(partes.detExport, idItem);
    if (exportacoes.isEmpty()) {
        if (!numero.isEmpty()) {
            lista << QStringLiteral("INCLUIRPARTE=detExport");
            linhaDrawback();
            lista << QStringLiteral("SALVARPARTE=detExport");
        }
        return;
    }
    for (const QStringList& exportacao : exportacoes) {
        lista << QStringLiteral("INCLUIRPARTE=detExport");
        linhaDrawback();
        parte(lista, QStringLiteral("ExportInd"), exportacao);
        lista << QStringLiteral("SALVARPARTE=detExport");
    }
}

// Each origin row becomes its own LA18, so two origins give two parts and none gives no part.
void TTx2NFe::adicionarCombustivelItemNFe(QStringList& lista, double idItem)
{
    // The item's import declaration is its own part's (DI, written before
    // when the item has one): one per item, never an empty one.
    for (const QStringList& origem : de(partesItens(idItem, {}).combustivel, idItem))
        parte(lista, QStringLiteral("LA18"), origem);
}

}  // namespace zelva::edoc
