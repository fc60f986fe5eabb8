/*
 * Creates, prices, checks and deletes the orders that follow a goods return, and links them to
 * that return. The wizard's order query drives the flow: NovoPedidoDevolucao reopens it and clears
 * list 0 of CLAUSULA_IN, an insert numbers the row and fills its defaults, and a post runs the
 * order rules with ConsultasPedidoBanco answering from the database. An accepted row gets its
 * resolved keys written back and its number put on list 0. GravaRomaneioDevolucao gives a loading
 * list to the orders on that list, so it has to run after the post. Linking, adding items,
 * deleting and loading each open a transaction, while the pricing functions only read.
 */
#include "logistics/reinvoicing/PedidoDevolucao.h"

#include <memory>

#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/SqlRoutines.h"
#include "host/interface/U_DevolucaoMercadoria.h"
#include "logistics/reinvoicing/PedidoDevolucaoRegras.h"
#include "logistics/reinvoicing/U_DevolucaoDigitacaoPedido.h"
#include "logistics/returns/U_DevolucaoMercadoriaAssistente.h"
#include "payables/PortasCompras.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/SqlText.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

namespace zelva::logistics {

namespace {

// Hands the field over as a variant, so it can be bound into another statement without first being
// turned into a number or text.
QVariant de(TQuery& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).Value(); }

// Runs one statement that returns no rows, binding each value by name so that it never becomes
// part of the SQL text. The names in valores must match the placeholders in sql. It does not
// commit, so callers with several statements that belong together open a TTransaction around the
// calls.
void executa(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores)
{
    TQuery q;
    q.SQL.SetText(sql);
    for (const auto& [nome, valor] : valores)
        q.ParamByName(nome).SetValue(valor);
    q.ExecSQL();
}

}  // namespace

// The insert selects from DUAL under a NOT EXISTS test, so linking the same pair again adds
// nothing and raises no error. Linking return 7 to order 120 twice leaves one row; linking it to
// order 121 adds a second, because one return may have several orders.
void VinculaPedidoRefaturado(double idDevolucao, double pedido)
{
    TTransaction tx(BaseDeDados());
    executa(
        QStringLiteral(
            "INSERT INTO ZELVA_VEN.DEVOLUCAO_PEDIDO_REFATURADO (ID_DEVOLUCAO_PEDIDO_REFATURADO, ID_DEVOLUCAO_PEDIDO,\n"
            "       SEQUENCIAL_PEDIDO)\n"
            "SELECT ZELVA_VEN.SQ_DEVOLUCAO_PEDIDO_REFATURADO.NEXTVAL, :ID_DEVOLUCAO_PEDIDO, :SEQUENCIAL_PEDIDO FROM "
            "DUAL\n"
            " WHERE NOT EXISTS (SELECT 1 FROM ZELVA_VEN.DEVOLUCAO_PEDIDO_REFATURADO R\n"
            "                    WHERE R.ID_DEVOLUCAO_PEDIDO = :ID_DEVOLUCAO_PEDIDO\n"
            "                      AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)"),
        {{QStringLiteral("ID_DEVOLUCAO_PEDIDO"), idDevolucao}, {QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}});
    tx.Commit();
}

// Walks the whole returned-items query and inserts one order item for each product the order
// lacks. Items are matched by product alone, which lets the function run again on the same order
// without doubling them. The cursor of the shared query is left at the end, so a caller that needs
// its position must restore it.
void AdicionaItensDevolvidos(double pedido, TContextoDevolucao& contexto)
{
    TQuery& itens = contexto.itens_devolvidos();
    // A closed query has no rows to copy: the order stays as it is and no transaction is opened.
    if (!itens.Active())
        return;
    const bool refaturamento = contexto.indice_tipo == 1;
    TTransaction tx(BaseDeDados());
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const QVariant produto = de(itens, "SEQUENCIAL_PRODUTO");
        // A null result means the product is not in the order yet. Otherwise the continue still
        // runs itens.Next(), and the item already there keeps its own quantity and price.
        if (!PegaValorConsulta(
                 QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO FROM ZELVA_VEN.ITEM_PEDIDO\n"
                                " WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"
                                "   AND SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                 {{QStringLiteral("SEQUENCIAL_PRODUTO"), produto}, {QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}})
                 .isNull())
            continue;
        // The unit decides which quantity is stored. With QUANTIDADE_CAIXAS 12 and QUANTIDADE 240,
        // a row in unit "U" is inserted with 12 and a row in another unit with 240.
        const QString unidade = de(itens, "TIPO_UNIDADE_MEDIDA").toString();
        // A null billing unit and an empty one count the same here, since toString() gives an
        // empty text for both.
        const bool semFaturamento = de(itens, "UNIDADE_MEDIDA_FATURAMENTO").toString().isEmpty();
        // The row is selected from PRODUTO so that PERMITE_CARREGAR_PRODUCAO_DIA comes from the
        // product record rather than from the return. A product number missing from PRODUTO
        // selects nothing, so that item is not inserted and no error is raised.
        executa(
            QStringLiteral(
                "INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,\n"
                "       SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE,\n"
                "       PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO, UNIDADE_MEDIDA_FATURAMENTO,\n"
                "       VALOR_UNITARIO_FATURAMENTO, QUANTIDADE_FATURAMENTO, VALOR_UNITARIO_TABELA)\n"
                "SELECT ZELVA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :SEQUENCIAL_PEDIDO, P.SEQUENCIAL_PRODUTO,\n"
                "       :QUANTIDADE, :VALOR_UNITARIO, :TIPO_UNIDADE_MEDIDA, 'B',\n"
                "       P.PERMITE_CARREGAR_PRODUCAO_DIA, 1, :UNIDADE_MEDIDA_FATURAMENTO,\n"
                "       :VALOR_UNITARIO_FATURAMENTO, :QUANTIDADE_FATURAMENTO, :VALOR_UNITARIO_TABELA\n"
                "  FROM ZELVA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"),
            {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido},
             {QStringLiteral("QUANTIDADE"),
              unidade == QLatin1String("U") ? de(itens, "QUANTIDADE_CAIXAS") : de(itens, "QUANTIDADE")},
             {QStringLiteral("VALOR_UNITARIO"), semFaturamento ? QVariant(0) : de(itens, "VALOR_UNITARIO")},
             {QStringLiteral("TIPO_UNIDADE_MEDIDA"), unidade},
             {QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO"), de(itens, "UNIDADE_MEDIDA_FATURAMENTO")},
             {QStringLiteral("VALOR_UNITARIO_FATURAMENTO"), de(itens, "VALOR_UNITARIO_FATURAMENTO")},
             {QStringLiteral("QUANTIDADE_FATURAMENTO"), de(itens, "QUANTIDADE_FATURAMENTO")},
             // Only a re-invoicing keeps the table value the returned order sold it at.
             {QStringLiteral("VALOR_UNITARIO_TABELA"), refaturamento ? de(itens, "VALOR_UNITARIO_TABELA") : QVariant()},
             {QStringLiteral("SEQUENCIAL_PRODUTO"), produto}});
    }
    // Committed once, after the loop. An exception on a later item skips this line, so the earlier
    // ones are not committed on their own.
    tx.Commit();
}

// Adds the components with quantity and unit price 0, all in the unit given, leaving the amounts
// to be filled in later. Unlike AdicionaItensDevolvidos it does not look for the product in the
// order first, so the caller chooses which components to pass. An empty list inserts nothing.
void IncluiComponentes(double pedido, const QVariantList& componentes, const QVariant& unidade)
{
    TTransaction tx(BaseDeDados());
    for (const QVariant& componente : componentes)
        executa(QStringLiteral(
                    "INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,\n"
                    "       SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE,\n"
                    "       PERMITE_CARREGAR_PRODUCAO_DIA)\n"
                    "SELECT ZELVA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :SEQUENCIAL_PEDIDO, P.SEQUENCIAL_PRODUTO, 0, 0,\n"
                    "       :TIPO_UNIDADE_MEDIDA, 'B', P.PERMITE_CARREGAR_PRODUCAO_DIA\n"
                    "  FROM ZELVA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"),
                {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido},
                 {QStringLiteral("TIPO_UNIDADE_MEDIDA"), unidade},
                 {QStringLiteral("SEQUENCIAL_PRODUTO"), componente}});
    tx.Commit();
}

// Deletes the link, the items and the occurrence before the order itself, so the order row goes
// last, after the rows that carry its number. The link is matched on both order and return. A
// number that matches nothing deletes zero rows and is not an error.
void ExcluiPedidoDevolucao(double pedido, double idDevolucao)
{
    // Three of the four deletes need only the order number and share this list; the link's delete
    // also needs the return, so it builds its own.
    const std::vector<std::pair<QString, QVariant>> chave{{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}};
    // One transaction spans the four deletes. If one of them throws, Commit is not reached, so an
    // order stripped of its items is not committed here.
    TTransaction tx(BaseDeDados());
    executa(
        QStringLiteral("DELETE FROM ZELVA_VEN.DEVOLUCAO_PEDIDO_REFATURADO\n"
                       " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND ID_DEVOLUCAO_PEDIDO = :ID_DEVOLUCAO_PEDIDO"),
        {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}, {QStringLiteral("ID_DEVOLUCAO_PEDIDO"), idDevolucao}});
    executa(QStringLiteral("DELETE FROM ZELVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"), chave);
    // The order's occurrence goes with it: no order, nothing to follow.
    executa(QStringLiteral("DELETE FROM ZELVA_VEN.OCORRENCIA_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
            chave);
    executa(QStringLiteral("DELETE FROM ZELVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"), chave);
    tx.Commit();
}

// Writes one loading list header, assigns it to orders and returns its number. The company,
// departure date and region come from the single order pedido, but the assignment goes by list 0
// of CLAUSULA_IN. With pedido 500 and a list holding 500 and 501, the header copies 500 and both
// orders receive it. An order is attached only if it is on the list, which Q_PedidoBeforePost sees
// to.
double GravaRomaneioDevolucao(double pedido, TContextoDevolucao& contexto, const QString& observacoes)
{
    // Fetched ahead of the insert because the header, the orders and the return value all need the
    // same number.
    const double romaneio = PegaProximoSequencial(QStringLiteral("ZELVA_VEN.SQ_ROMANEIO"));
    TTransaction tx(BaseDeDados());
    // DATA takes the database clock, while DATA_SAIDA takes the order's issue date. A carrier of 0
    // in the context means none was chosen and is bound as null, so the header does not refer to a
    // carrier numbered 0.
    executa(
        QStringLiteral(
            "INSERT INTO ZELVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA,\n"
            "       SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO, OBSERVACOES, PLACA_VEICULO, NUMERO_LACRE,\n"
            "       SEQUENCIAL_TRANSPORTADORA, LIBERADO)\n"
            "SELECT :SEQUENCIAL_ROMANEIO, P.CODIGO_EMPRESA, SYSDATE, P.DATA_EMISSAO, P.SEQUENCIAL_REGIAO_VENDA, USER,\n"
            "       :OBSERVACOES, :PLACA_VEICULO, :NUMERO_LACRE, :SEQUENCIAL_TRANSPORTADORA, 1\n"
            "  FROM ZELVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
        {{QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio},
         {QStringLiteral("OBSERVACOES"), observacoes},
         {QStringLiteral("PLACA_VEICULO"), contexto.placa_veiculo},
         {QStringLiteral("NUMERO_LACRE"), contexto.numero_lacre},
         {QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
          contexto.sequencial_transportadora == 0 ? QVariant() : QVariant(contexto.sequencial_transportadora)},
         {QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}});
    // Comes after the header insert, so that the number given to the orders already has its row in
    // ROMANEIO. Each order on the list also gets loading position 0.
    executa(QStringLiteral(
                "UPDATE ZELVA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 0, SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                " WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 0)"),
            {{QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio}});
    tx.Commit();
    return romaneio;
}

// Keeps a reference to the caller's price query, which must therefore outlive this object, and
// owns the small query for the table type. That query's text is set once here, and PrecificaItem
// only supplies its parameter, so pricing many items reuses it.
ConsultasPreco::ConsultasPreco(TQuery& precos) : precos(precos), tipoTabela(std::make_unique<TQuery>())
{
    tipoTabela->SQL.SetText(
        QStringLiteral("SELECT TIPO_PRECO FROM ZELVA_VEN.TABELA_PRECO WHERE SEQUENCIAL_TABELA_PRECO = :TABELA"));
}

// Defined where TQuery is a complete type, which the unique_ptr needs in order to delete the query
// it owns.
ConsultasPreco::~ConsultasPreco() = default;

// Prices one item of the order: it looks up the kind of price table, settles the payment condition
// and the weight, reopens the price query with them, and turns the row found into floors, minimum
// weight and a possible refusal. Nothing is written to the order or the item; the caller acts on
// the result.
PrecoItem PrecificaItem(ConsultasPreco& consultas, TQuery& pedido, TQuery& item, int linha)
{
    TQuery& precos = consultas.precos;
    const QString tipoTabela =
        PegaValorConsulta(*consultas.tipoTabela, {{QStringLiteral("TABELA"), de(pedido, "SEQUENCIAL_TABELA_PRECO")}})
            .toString();
    const double vista = PegaConfiguracao(QStringLiteral("CONDICAO_PAGAMENTO_VISTA")).toDouble();
    // The configured cash condition replaces the order's own only for table types "CA" and "CO",
    // and only when it is set. With 3 configured, a "CA" table is priced with condition 3 whatever
    // the order says, while a table of another type keeps the order's condition. A missing setting
    // converts to 0 and switches the replacement off.
    const bool aVista = (tipoTabela == QLatin1String("CA") || tipoTabela == QLatin1String("CO")) && vista != 0;
    const Decimal quantidade = item.FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal();
    const bool pesado = item.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString() == QLatin1String("P");
    // For unit "P" the quantity already is the weight, so 12.5 stays 12.5. In other units it is
    // multiplied by the gross weight: 10 pieces of 1.25 give 12.5. The product is worked out in
    // Decimal and becomes a double only when bound.
    const Decimal peso =
        pesado ? quantidade : quantidade.times(item.FieldByName(QStringLiteral("PESO_BRUTO")).AsDecimal(), 4);
    // The query is shared between calls, so reopening it drops the row of the item priced before.
    // What a caller needs later has to be in the returned PrecoItem.
    ReabreQuery(precos, {{QStringLiteral("SEQ_TABELA_PRECO"), de(pedido, "SEQUENCIAL_TABELA_PRECO")},
                         {QStringLiteral("SEQ_PRODUTO"), de(item, "SEQUENCIAL_PRODUTO")},
                         {QStringLiteral("CODIGO_EMPRESA"), de(pedido, "CODIGO_EMPRESA")},
                         {QStringLiteral("CODIGO_CLIENTE"), de(pedido, "CODIGO_CLIENTE")},
                         {QStringLiteral("SEQ_CONDICAO_PAGAMENTO"),
                          aVista ? QVariant(vista) : de(pedido, "SEQUENCIAL_CONDICAO_PAGAMENTO")},
                         {QStringLiteral("DATA"), de(pedido, "DATA_EMISSAO")},
                         {QStringLiteral("SEQUENCIAL_LINHA"), linha},
                         {QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), de(pedido, "SEQUENCIAL_REGIAO_VENDA")},
                         {QStringLiteral("CODIGO_REPRESENTANTE"), de(pedido, "CODIGO_REPRESENTANTE")},
                         {QStringLiteral("SEQ_ESPECIE_COBRANCA"), de(pedido, "ID_ESPECIE_COBRANCA")},
                         {QStringLiteral("ID_SECAO_COMERCIAL"), de(pedido, "ID_SECAO_COMERCIAL")},
                         {QStringLiteral("PESO"), peso.toDouble()}});
    PrecoItem preco;
    // With no price row the result keeps its default values, and the floor check is not run.
    if (precos.IsEmpty())
        return preco;
    const auto moeda = [&precos](const char* c) { return precos.FieldByName(QString::fromLatin1(c)).AsCurrency(); };
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new field belongs at its declared place in this list.
    preco.pisos = {.PRECO_MINIMO = moeda("PRECO_MINIMO"),
                   .TABELA_PRECO_BASE = precos.FieldByName(QStringLiteral("TABELA_PRECO_BASE")).AsFloat(),
                   .SEQUENCIAL_PRODUTO_BASE = de(precos, "SEQUENCIAL_PRODUTO_BASE"),
                   .NUMERO_TABELA_BASE = de(precos, "NUMERO_TABELA_BASE"),
                   .PRECO_BASE = moeda("PRECO_BASE"),
                   .PRECO_LIBERADO = moeda("PRECO_LIBERADO"),
                   .PRECO_PROMOCAO = moeda("PRECO_PROMOCAO")};
    preco.pesoMinimo = de(precos, "PESO_MINIMO_NEGOCIADO");
    // Compares the item's unit price with the floors, which is why pisos is filled first. The
    // outcome is stored rather than thrown, so the caller decides how to treat a refusal.
    preco.recusa = VerificaPisoPreco(preco.pisos, item.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsCurrency(),
                                     item.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString());
    return preco;
}

// Leaves the calculation to the database package and only passes it the order's keys. It uses the
// order's own payment condition, without the cash replacement PrecificaItem may make, so the two
// can work from different conditions for one order.
QVariant ValorUnitarioTabela(TQuery& pedido, const QVariant& produto, int linha)
{
    return PegaValorConsulta(
        QStringLiteral("SELECT ZELVA_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(:TABELA, :PRODUTO, :LINHA, :CONDICAO,\n"
                       "       :CLIENTE, :REGIAO) VALOR_TABELA FROM DUAL"),
        {{QStringLiteral("TABELA"), de(pedido, "SEQUENCIAL_TABELA_PRECO")},
         {QStringLiteral("PRODUTO"), produto},
         {QStringLiteral("LINHA"), linha},
         {QStringLiteral("CONDICAO"), de(pedido, "SEQUENCIAL_CONDICAO_PAGAMENTO")},
         {QStringLiteral("CLIENTE"), de(pedido, "CODIGO_CLIENTE")},
         {QStringLiteral("REGIAO"), de(pedido, "SEQUENCIAL_REGIAO_VENDA")}});
}

// The order's checks ask the database here.

namespace {

// Takes a non-null first value as proof of a row. The SQL should therefore select a constant such
// as 1: a nullable column could hide a row that exists, and a COUNT would give a value even with
// no match.
bool existe(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores)
{
    return !PegaValorConsulta(sql, valores).isNull();
}

// Answers the questions VerificaPedido asks through the ConsultasPedido interface, mostly with one
// query each. It holds no state and caches nothing, so an answer reflects the database at the
// moment of the call.
class ConsultasPedidoBanco final : public ConsultasPedido {
public:
    QVariant vendaPadrao(const QVariant& representante) override
    {
        return PegaValorConsulta(QStringLiteral("SELECT VENDA_PADRAO FROM ZELVA_FIN.REPRESENTANTE"
                                                " WHERE CODIGO_REPRESENTANTE = :R"),
                                 {{QStringLiteral("R"), representante}});
    }
    // TRUNC drops the time on both sides, so an order issued at 08:00 matches a check made at
    // 17:30 the same day. The day is the database's, not the workstation's. No order number is
    // excluded, so the order being edited counts too once it is stored.
    bool outroPedidoHoje(const QVariant& cliente) override
    {
        return existe(QStringLiteral("SELECT 1 FROM ZELVA_VEN.PEDIDO WHERE CODIGO_CLIENTE = :C"
                                     " AND TRUNC(DATA_EMISSAO) = TRUNC(SYSDATE)"),
                      {{QStringLiteral("C"), cliente}});
    }
    // The one question put to the user instead of the database. Any answer other than Yes counts
    // as a refusal to continue.
    bool continuaMesmoDia() override
    {
        return MessageDlg(QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"),
                          mtConfirmation, {mbYes, mbNo})
               == mrYes;
    }
    // The subquery finds the client's latest date and the descending ID settles ties: with records
    // 8 and 9 on that same date, the TIPO of 9 is returned. A client without history gives an
    // empty text.
    QString ultimoBloqueio(const QVariant& cliente) override
    {
        return PegaValorConsulta(
                   QStringLiteral("SELECT TIPO FROM ZELVA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = :C"
                                  " AND DATA = (SELECT MAX(H.DATA) FROM ZELVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H"
                                  "              WHERE H.CODIGO_CLIENTE = :C)"
                                  " ORDER BY ID_HISTORICO_BLOQUEIO DESC"),
                   {{QStringLiteral("C"), cliente}})
            .toString();
    }
    bool clienteDoRepresentante(const QVariant& cliente, const QVariant& representante) override
    {
        return existe(QStringLiteral("SELECT 1 FROM ZELVA_FIN.CLIENTE_REPRESENTANTE"
                                     " WHERE CODIGO_CLIENTE = :C AND CODIGO_REPRESENTANTE = :R"),
                      {{QStringLiteral("C"), cliente}, {QStringLiteral("R"), representante}});
    }
    QVariant regiaoDoCliente(const QVariant& cliente) override
    {
        return PegaValorConsulta(
            QStringLiteral("SELECT SEQUENCIAL_REGIAO_VENDA FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C"),
            {{QStringLiteral("C"), cliente}});
    }
    // A null code returns all teams of the logged-in user; a given code narrows them to that team,
    // or to none if the user is not in it. The caller can thus tell no team, one team and several
    // apart by the size of the list.
    std::vector<EquipeVenda> equipesDoUsuario(const QVariant& codigo) override
    {
        TQuery q;
        q.SQL.SetText(QString::fromUtf8(kSqlEquipesDoUsuario));
        q.ParamByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).SetValue(codigo);
        q.Open();
        std::vector<EquipeVenda> equipes;
        // Columns are read by position, so the order of the SELECT in kSqlEquipesDoUsuario must
        // stay ID, code, description.
        for (q.First(); !q.Eof(); q.Next())
            equipes.push_back({q.Fields(0).Value(), q.Fields(1).Value(), q.Fields(2).AsString()});
        return equipes;
    }
    // A company without the parameter converts to 0, which categoriaValida reads as the filter by
    // representative.
    int filtroCategoria(const QVariant& empresa) override
    {
        return PegaValorCampo(QStringLiteral("ZELVA_VEN.PARAMETROS"), QStringLiteral("FILTRO_CATEGORIA_PEDIDO"),
                              QStringLiteral("CODIGO_EMPRESA"), QString(), empresa)
            .toInt();
    }
    // Checks the order's category in one query assembled from the filter. Filter 0 requires the
    // category to be linked to the representative, 1 to the client, and any other value accepts
    // either link. The company rule is added in all cases.
    bool categoriaValida(int filtro, const LinhaPedido& linha) override
    {
        const QString representante = QStringLiteral(
            "EXISTS (SELECT 1 FROM ZELVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE L"
            " WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND L.CODIGO_REPRESENTANTE = :R)");
        const QString cliente = QStringLiteral(
            "EXISTS (SELECT 1 FROM ZELVA_VEN.CATEGORIA_PEDIDO_CLIENTE L"
            " WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND L.CODIGO_CLIENTE = :CL)");
        // The brackets around the OR matter because AND binds tighter in SQL. Without them a match
        // on the representative alone would satisfy the whole condition and skip the company rule.
        const QString pessoa = filtro == 0   ? representante
                               : filtro == 1 ? cliente
                                             : QStringLiteral("(") + representante + QStringLiteral(" OR ") + cliente
                                                   + QStringLiteral(")");
        std::vector<std::pair<QString, QVariant>> valores{
            {QStringLiteral("CATEGORIA"), linha.SEQUENCIAL_CATEGORIA_PEDIDO},
            {QStringLiteral("EMPRESA"), linha.CODIGO_EMPRESA}};
        // Binds only the names the assembled text contains: R for filter 0, CL for filter 1, both
        // for the rest. These two tests have to change together with the choice of pessoa above.
        if (filtro != 1)
            valores.emplace_back(QStringLiteral("R"), linha.CODIGO_REPRESENTANTE);
        if (filtro != 0)
            valores.emplace_back(QStringLiteral("CL"), linha.CODIGO_CLIENTE);
        // A category with PERMISSAO_EMPRESA null or 0 is open to all companies. With 1 it needs a
        // row for the order's company in CATEGORIA_PEDIDO_EMPRESA, and any other value fails the
        // condition.
        return existe(
            QStringLiteral("SELECT /*PRG# 0263*/ 1 FROM ZELVA_VEN.CATEGORIA_PEDIDO C"
                           " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA AND ")
                + pessoa
                + QStringLiteral(" AND (NVL(C.PERMISSAO_EMPRESA, 0) = 0 OR (C.PERMISSAO_EMPRESA = 1 AND EXISTS ("
                                 "SELECT 1 FROM ZELVA_VEN.CATEGORIA_PEDIDO_EMPRESA E"
                                 " WHERE E.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
                                 "   AND E.CODIGO_EMPRESA = :EMPRESA)))"),
            valores);
    }
    // Turns a table number into its key. A null company searches all companies, and MIN picks the
    // lowest key when several tables share the number. With no match MIN still returns a row, but
    // a null one, so the result is null.
    QVariant tabelaPreco(const QVariant& numero, const QVariant& empresa) override
    {
        return PegaValorConsulta(QStringLiteral("SELECT MIN(SEQUENCIAL_TABELA_PRECO) FROM ZELVA_VEN.TABELA_PRECO"
                                                " WHERE NUMERO_TABELA = :N AND (:E IS NULL OR CODIGO_EMPRESA = :E)"),
                                 {{QStringLiteral("N"), numero}, {QStringLiteral("E"), empresa}});
    }
    // Joins TABELA_PRECO only to test the company; a null company skips that test, as in
    // tabelaPreco. The table is given by its key here, not by its number.
    bool tabelaDoRepresentante(const QVariant& tabela, const QVariant& representante, const QVariant& empresa) override
    {
        return existe(
            QStringLiteral("SELECT 1 FROM ZELVA_VEN.TABELA_PRECO_REPRESENTANTE TR, ZELVA_VEN.TABELA_PRECO T"
                           " WHERE T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO"
                           "   AND TR.SEQUENCIAL_TABELA_PRECO = :T AND TR.CODIGO_REPRESENTANTE = :R"
                           "   AND (:E IS NULL OR T.CODIGO_EMPRESA = :E)"),
            {{QStringLiteral("T"), tabela}, {QStringLiteral("R"), representante}, {QStringLiteral("E"), empresa}});
    }
    // Converts the condition's code to its key. If one code is stored under keys 4 and 9 the
    // answer is 4; an unknown code gives null.
    QVariant condicaoPagamento(const QVariant& codigo) override
    {
        return PegaValorConsulta(
            QStringLiteral("SELECT MIN(SEQUENCIAL_CONDICAO_PAGAMENTO) FROM ZELVA_VEN.CONDICAO_PAGAMENTO"
                           " WHERE CODIGO_CONDICAO_PAGAMENTO = :C"),
            {{QStringLiteral("C"), codigo}});
    }
    // The permission hangs on the client's situation, not on the client. A client with no
    // situation joins to nothing and has no condition authorised.
    bool condicaoAutorizada(const QVariant& condicao, const QVariant& cliente) override
    {
        return existe(QStringLiteral("SELECT 1 FROM ZELVA_FIN.CONDICAO_SITUACAO S, ZELVA_FIN.CLIENTE C"
                                     " WHERE S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE"
                                     "   AND S.SEQUENCIAL_CONDICAO_PAGAMENTO = :P AND C.CODIGO_CLIENTE = :C"),
                      {{QStringLiteral("P"), condicao}, {QStringLiteral("C"), cliente}});
    }
    bool especieDoCliente(const QVariant& especie, const QVariant& cliente) override
    {
        return existe(QStringLiteral("SELECT 1 FROM ZELVA_FIN.ESPECIE_COBRANCA_CLIENTE"
                                     " WHERE ID_ESPECIE_COBRANCA = :E AND CODIGO_CLIENTE = :C"),
                      {{QStringLiteral("E"), especie}, {QStringLiteral("C"), cliente}});
    }
    bool especieDoRepresentante(const QVariant& especie, const QVariant& representante) override
    {
        return existe(QStringLiteral("SELECT 1 FROM ZELVA_FIN.ESPECIE_COBRANCA_REPRES"
                                     " WHERE ID_ESPECIE_COBRANCA = :E AND CODIGO_REPRESENTANTE = :R"),
                      {{QStringLiteral("E"), especie}, {QStringLiteral("R"), representante}});
    }
    // The agent arrives as an entity code, so the query goes through ENTIDADE to the
    // representative and from there to its regions. With doUsuario false, :USUARIO is 0 and the
    // last condition is met at once; with true, the region must also be assigned to the database
    // login.
    bool agenteDaRegiao(const QVariant& entidade, const QVariant& regiao, bool doUsuario) override
    {
        return existe(
            QStringLiteral(
                "SELECT 1 FROM ZELVA_FIN.REGIAO_REPRESENTANTE RR, ZELVA_FIN.REGIAO_VENDA RV,"
                "       ZELVA_FIN.REPRESENTANTE R, ZELVA_VEN.ENTIDADE E"
                " WHERE RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA"
                "   AND R.CODIGO_REPRESENTANTE = RR.CODIGO_REPRESENTANTE AND E.ID_ENTIDADE = R.ID_ENTIDADE"
                "   AND E.CODIGO_ENTIDADE = :ENTIDADE AND RR.SEQUENCIAL_REGIAO_VENDA = :REGIAO"
                "   AND (:USUARIO = 0 OR EXISTS (SELECT 1 FROM ZELVA_FIN.REGIAO_USUARIO U"
                "        WHERE U.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA AND U.USUARIO = USER))"),
            {{QStringLiteral("ENTIDADE"), entidade},
             {QStringLiteral("REGIAO"), regiao},
             {QStringLiteral("USUARIO"), doUsuario ? 1 : 0}});
    }
    // Here the client is named by its entity code but the representative by its own code, so the
    // two arguments are not the same kind of key.
    bool clienteDoAgente(const QVariant& entidadeCliente, const QVariant& representante) override
    {
        return existe(QStringLiteral("SELECT 1 FROM ZELVA_FIN.CLIENTE_REPRESENTANTE CR, ZELVA_FIN.CLIENTE C,"
                                     "       ZELVA_VEN.ENTIDADE E"
                                     " WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND C.ID_ENTIDADE = E.ID_ENTIDADE"
                                     "   AND E.CODIGO_ENTIDADE = :E AND CR.CODIGO_REPRESENTANTE = :R"),
                      {{QStringLiteral("E"), entidadeCliente}, {QStringLiteral("R"), representante}});
    }
    // COUNT returns a row even for a client with no sections, so the answer is then 0. That lets
    // the rules tell a client without sections from one that lacks a given section, which
    // secaoDoCliente tests.
    int secoesDoCliente(const QVariant& cliente) override
    {
        return PegaValorConsulta(
                   QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.SECAO_COMERCIAL_CLIENTE WHERE CODIGO_CLIENTE = :C"),
                   {{QStringLiteral("C"), cliente}})
            .toInt();
    }
    bool secaoDoCliente(const QVariant& secao, const QVariant& cliente) override
    {
        return existe(QStringLiteral("SELECT 1 FROM ZELVA_VEN.SECAO_COMERCIAL_CLIENTE"
                                     " WHERE ID_SECAO_COMERCIAL = :S AND CODIGO_CLIENTE = :C"),
                      {{QStringLiteral("S"), secao}, {QStringLiteral("C"), cliente}});
    }

private:
    // DISTINCT folds repeated membership rows, so a team is not offered twice. USER is the login
    // of the connection, which ties the result to whoever is connected.
    static constexpr const char* kSqlEquipesDoUsuario =
        "SELECT DISTINCT E.ID_EQUIPE_VENDA, E.CODIGO_EQUIPE_VENDA, E.DESCRICAO\n"
        "  FROM ZELVA_VEN.EQUIPE_VENDA E, ZELVA_VEN.EQUIPE_VENDA_USUARIO U\n"
        " WHERE U.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA AND U.USERNAME = USER\n"
        "   AND (:CODIGO_EQUIPE_VENDA IS NULL OR E.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA)";
};

// Erro shares the final return with any value outside the enumeration, so an unexpected kind shows
// as an error. With no default label, a compiler can warn when a new kind is not handled.
TMsgDlgType tipoDe(TipoAviso tipo)
{
    switch (tipo) {
    case TipoAviso::Informacao: return mtInformation;
    case TipoAviso::Atencao: return mtWarning;
    case TipoAviso::Erro: break;
    }
    return mtError;
}

// The sequence a company numbers its orders from: a name, never a text to
// run.
QString sequenciaPedidos(int empresa)
{
    const QString nome = PegaValorCampo(QStringLiteral("ZELVA_VEN.PARAMETROS"), QStringLiteral("SQ_PEDIDO"),
                                        QStringLiteral("CODIGO_EMPRESA"), QString(), empresa)
                             .toString()
                             .trimmed();
    // A parameter that is missing or holds only spaces is empty after trimming, so the company
    // falls back to the general sequence.
    if (nome.isEmpty())
        return QStringLiteral("Zelva_Ven.SQ_Pedido");
    // The exception from the name check is replaced by one that gives the company, the parameter
    // and the text found, so the user knows which setting to correct.
    try {
        return CheckedIdentifier(nome);
    } catch (const Exception&) {
        throw Exception(QStringLiteral("A sequência de pedidos dos parâmetros de venda da empresa %1 (SQ_PEDIDO) "
                                       "não é um nome de sequência: \"%2\".")
                            .arg(empresa)
                            .arg(nome));
    }
}

}  // namespace

// The wizard's order row (its Q_Pedido's hooks live here, with the order
// they serve).

void TF_DevolucaoMercadoriaAssistente::Q_PedidoAfterInsert(TQuery& DataSet)
{
    TContextoDevolucao& contexto = Contexto();
    // Drawn at insert time, before anything is posted, because the fields below and the occurrence
    // already need the number. It is kept in the wizard's member as well as in the row.
    pedido = PegaProximoSequencial(sequenciaPedidos(contexto.codigo_empresa));
    const TDateTime hoje = Date();
    const auto define = [&DataSet](const char* campo, const QVariant& v) {
        DataSet.FieldByName(QString::fromLatin1(campo)).SetValue(v);
    };
    // These are starting values on a row still being edited. They reach the database only with the
    // post, after Q_PedidoBeforePost has run.
    define("SEQUENCIAL_PEDIDO", pedido);
    define("CODIGO_EMPRESA", contexto.codigo_empresa);
    define("USUARIO_DIGITACAO", PegaUsuario());
    define("MERCADO", QStringLiteral("I"));
    define("SITUACAO", QStringLiteral("A"));
    DataSet.FieldByName(QStringLiteral("DATA_CHEGADA")).SetAsDateTime(hoje);
    DataSet.FieldByName(QStringLiteral("DATA_EMISSAO")).SetAsDateTime(hoje);
    define("PERCENTUAL_FATURAMENTO", 0);
    define("PERCENTUAL_RECEBIMENTO", 0);
    // Format 'f' with no decimals keeps the number in plain digits: 1234567 gives "1234567", where
    // the default format would give "1.23457e+06".
    define("NUMERO_PEDIDO", QString::number(pedido, 'f', 0));
    define("ORDEM_CARREGAMENTO", 0);
    define("RAZAO_SOCIAL", PegaValorCampo(QStringLiteral("ZELVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                          QStringLiteral("CODIGO_EMPRESA"), QString(), contexto.codigo_empresa));
    v_controla_numeracao_pedido = PegaConfiguracao(QStringLiteral("CONTROLA_NUMERACAO_PEDIDO")).toInt();
    // Written straight to the database with both statuses at 0, ahead of the order's own post.
    // ExcluiPedidoDevolucao later finds it by the same order number.
    if (v_controla_numeracao_pedido == 1)
        executa(QStringLiteral(
                    "INSERT INTO ZELVA_VEN.OCORRENCIA_PEDIDO (ID_OCORRENCIA_PEDIDO, SEQUENCIAL_PEDIDO,\n"
                    "       CODIGO_EMPRESA, DATA_ULT_ALTERACAO, STATUS_PEDIDO, USUARIO_ULT_ALT_PEDIDO,\n"
                    "       STATUS_FATURAMENTO, DATA_PEDIDO)\n"
                    "VALUES (ZELVA_VEN.SQ_OCORRENCIA_PEDIDO.NEXTVAL, :SEQUENCIAL_PEDIDO, :CODIGO_EMPRESA, SYSDATE,\n"
                    "       0, USER, 0, SYSDATE)"),
                {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido},
                 {QStringLiteral("CODIGO_EMPRESA"), contexto.codigo_empresa}});
}

// Gatekeeper of the order row. It copies the fields into a LinhaPedido, has VerificaPedido judge
// them with the editor's settings and the database answers, and then either stops the post or
// writes the resolved values back into the row.
void TF_DevolucaoMercadoriaAssistente::Q_PedidoBeforePost(TQuery& DataSet)
{
    const auto v = [&DataSet](const char* campo) { return DataSet.FieldByName(QString::fromLatin1(campo)).Value(); };
    LinhaPedido linha;
    // Read from the dataset state, so the rules can tell a new order from a change to an existing
    // one.
    linha.novo = DataSet.State() == dsInsert;
    linha.CODIGO_EMPRESA = v("CODIGO_EMPRESA");
    linha.CODIGO_CLIENTE = v("CODIGO_CLIENTE");
    linha.CODIGO_REPRESENTANTE = v("CODIGO_REPRESENTANTE");
    linha.CODIGO_ENTIDADE_CLIENTE = v("CODIGO_ENTIDADE_CLIENTE");
    linha.CODIGO_ENTIDADE_REPRESENTANTE = v("CODIGO_ENTIDADE_REPRESENTANTE");
    linha.SEQUENCIAL_CATEGORIA_PEDIDO = v("SEQUENCIAL_CATEGORIA_PEDIDO");
    linha.NUMERO_TABELA = v("NUMERO_TABELA");
    linha.CODIGO_CONDICAO_PAGAMENTO = v("CODIGO_CONDICAO_PAGAMENTO");
    linha.ID_ESPECIE_COBRANCA = v("ID_ESPECIE_COBRANCA");
    linha.ID_SECAO_COMERCIAL = v("ID_SECAO_COMERCIAL");
    linha.SEQUENCIAL_REGIAO_VENDA = v("SEQUENCIAL_REGIAO_VENDA");
    linha.CODIGO_EQUIPE_VENDA = v("CODIGO_EQUIPE_VENDA");
    EditorPedido editor;
    editor.usuario = PegaUsuario();
    // The order screen may not exist when the row is posted. The settings then keep the defaults
    // of EditorPedido, and only the user name is filled in.
    if (TF_DevolucaoDigitacaoPedido* e = F_DevolucaoDigitacaoPedido) {
        editor.vFiltro_digitacao_pedido = e->vFiltro_digitacao_pedido;
        editor.especie_pagamento_cliente = e->especie_pagamento_cliente;
        editor.tabelaPrecoHabilitada = e->TabelaPrecoHabilitada();
        editor.VISUALIZAR_PEDIDOS = e->VisualizarPedidos();
        editor.tabela_preco_descentralizada = e->tabela_preco_descentralizada;
    }
    ConsultasPedidoBanco consultas;
    // VerificaPedido also fills in linha: FORMA_PEDIDO and ID_EQUIPE_VENDA, for instance, are not
    // read from the row above but are written back below. An empty message means the refusal is
    // not announced here, yet the post is still stopped.
    if (const std::optional<RecusaPedido> recusa = VerificaPedido(linha, editor, consultas)) {
        if (!recusa->mensagem.isEmpty())
            MessageDlg(recusa->mensagem, tipoDe(recusa->tipo), {mbOK});
        // Focus has to move before Abort, which leaves the method by an exception. The screen is
        // tested again because a refusal can occur without it.
        if (recusa->focoEquipe && F_DevolucaoDigitacaoPedido)
            F_DevolucaoDigitacaoPedido->dbEquipeVenda->setFocus();
        Abort();
    }
    const auto define = [&DataSet](const char* campo, const QVariant& valor) {
        DataSet.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
    };
    // Reached only by an accepted order. The row is still in edit mode, so these values are saved
    // by the same post that triggered the checks.
    define("FORMA_PEDIDO", linha.FORMA_PEDIDO);
    define("SEQUENCIAL_REGIAO_VENDA", linha.SEQUENCIAL_REGIAO_VENDA);
    define("ID_EQUIPE_VENDA", linha.ID_EQUIPE_VENDA);
    define("CODIGO_EQUIPE_VENDA", linha.CODIGO_EQUIPE_VENDA);
    define("DESCRICAO_EQUIPE_VENDA", linha.DESCRICAO_EQUIPE_VENDA);
    define("SEQUENCIAL_TABELA_PRECO", linha.SEQUENCIAL_TABELA_PRECO);
    define("SEQUENCIAL_CONDICAO_PAGAMENTO", linha.SEQUENCIAL_CONDICAO_PAGAMENTO);
    define("ID_SECAO_COMERCIAL", linha.ID_SECAO_COMERCIAL);
    // Only an order every check let through goes on the list the loading
    // list and the manual export read.
    if (PegaValorConsulta(QStringLiteral("SELECT 1 FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 0 AND NUMERO = :N"),
                          {{QStringLiteral("N"), v("SEQUENCIAL_PEDIDO")}})
            .isNull())
        InsereClausulaIn(0, v("SEQUENCIAL_PEDIDO").toDouble());
}

void NovoPedidoDevolucao(TF_DevolucaoMercadoriaAssistente& assistente)
{
    TQuery& pedido = assistente.Q_Pedido;
    pedido.Close();
    // The query is closed before its parameter changes and is then opened on the context's order,
    // so the editor starts from that order's data instead of rows left from an earlier one.
    pedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(assistente.Contexto().sequencial_pedido);
    pedido.Open();
    // Empties list 0 before the editor opens, so that it holds only orders posted from now on.
    // Otherwise GravaRomaneioDevolucao would also assign its loading list to orders left from
    // earlier work.
    LimpaClausulaIn(0);
    TF_DevolucaoDigitacaoPedido editor(assistente, &assistente);
    editor.NovoRegistro(pedido);
}

void MostraPedidoDevolucaoConsulta(double sequencialPedido)
{
    // This wizard is never shown here; it supplies the order query and context the editor works
    // on. It must be declared before the editor, because locals are destroyed in reverse order and
    // the editor refers to it.
    TF_DevolucaoMercadoriaAssistente assistente;
    TF_DevolucaoDigitacaoPedido editor(assistente, &assistente);
    TQuery& pedido = assistente.Q_Pedido;
    pedido.Close();
    pedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(sequencialPedido);
    pedido.Open();
    // Checked before the editor is shown, so an unknown number ends in a message that names it,
    // not in an empty screen.
    if (pedido.IsEmpty())
        throw Exception(QStringLiteral("Pedido ") + QString::number(sequencialPedido, 'f', 0)
                        + QStringLiteral(" não encontrado (ou cancelado)."));
    editor.ConsultaPedido();
}

namespace {

// The payable approval's return detail reaches the order here.
class PortaDevolucao final : public PortaDevolucaoMercadoria {
public:
    void MostraPedidoConsulta(double sequencialPedido) const override
    {
        MostraPedidoDevolucaoConsulta(sequencialPedido);
    }
};

// Lives at namespace scope, so it exists until the program ends and outlasts any screen that calls
// it. It has no fields of its own, and its method is const, so a const object is enough.
const PortaDevolucao kPortaDevolucao;

}  // namespace

}  // namespace zelva::logistics
