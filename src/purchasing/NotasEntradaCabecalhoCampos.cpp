// The note header's coded fields: party, company, category, rural
// property, cattle purchase order, carrier, currency index, commitment and
// cost object. Each has a search beside its edit (F3 in the edit presses
// it); a pick goes into the header field and the field's exit runs at once.
// An exit acts only while the header is being changed, fills the
// description and may refuse the code, focus back on the edit.
#include "purchasing/NotasEntradaCabecalhoCampos.h"

#include "frame/DatabaseRoutines.h"
#include "frame/Recusa.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataControls.h"
#include "purchasing/U_NotasEntrada.h"
#include "purchasing/U_NotasEntradaDetalhe.h"

namespace zelva {

namespace campos_nota {

// A version such as 4.00 passes the test on its first character and lists every mode; 3.10, also
// used for a null version, leaves only the six codes named. CODIGO turns 0 into C and 1 into F and
// repeats the other codes unchanged.
const char* const kSqlModalidadesFrete =
    "SELECT /*PRG#6773*/ CODIGO_MODALIDADE_FRETE,\n"
    "       SUBSTR(CODIGO_MODALIDADE_FRETE || ' - ' || DESCRICAO, 1, 120) DESCRICAO,\n"
    "       DECODE(CODIGO_MODALIDADE_FRETE, '0', 'C', '1', 'F', CODIGO_MODALIDADE_FRETE) CODIGO\n"
    "  FROM ZELVA_FIS.MODALIDADE_FRETE_NFE\n"
    " WHERE SUBSTR(NVL(:VERSAO, '3.10'), 1, 1) IN ('4', '5', '6', '7', '8', '9')\n"
    "    OR CODIGO_MODALIDADE_FRETE IN ('0', '1', '2', '3', '4', '9')\n"
    " ORDER BY CODIGO_MODALIDADE_FRETE";

// Builds the assignments that make the header hold one party only: the other side is emptied
// together with the shared columns, then the chosen side is filled. The caller must apply them in
// list order, because the shared columns appear twice and the later value has to win.
Atribuicoes CamposDaParte(bool cliente, const std::optional<Parte>& achada)
{
    // A default QVariant is null, so assigning it empties the column.
    const QVariant nada;
    Atribuicoes a;
    if (cliente) {
        a = {{"CODIGO_FORNECEDOR", nada},
             {"RAZAO_SOCIAL_FORNECEDOR", nada},
             {"NOME_CLIENTE_FORNECEDOR", nada},
             {"CODIGO_CLIENTE_FORNECEDOR", nada}};
        // With no party found the shared columns keep the null given above, and both sides end up
        // empty.
        if (achada)
            a.insert(a.end(), {{"CODIGO_CLIENTE", achada->codigo},
                               {"CODIGO_CLIENTE_FORNECEDOR", achada->codigo},
                               {"RAZAO_SOCIAL_CLIENTE", achada->razaoSocial},
                               {"NOME_CLIENTE_FORNECEDOR", achada->razaoSocial}});
        else
            a.insert(a.end(), {{"CODIGO_CLIENTE", nada}, {"RAZAO_SOCIAL_CLIENTE", nada}});
        return a;
    }
    a = {{"CODIGO_CLIENTE", nada},
         {"RAZAO_SOCIAL_CLIENTE", nada},
         {"CODIGO_CLIENTE_FORNECEDOR", nada},
         {"NOME_CLIENTE_FORNECEDOR", nada}};
    // The supplier side also carries ID_ENTIDADE, which the rural property search filters by; it
    // is emptied when no supplier is found.
    if (achada)
        a.insert(a.end(), {{"CODIGO_FORNECEDOR", achada->codigo},
                           {"CODIGO_CLIENTE_FORNECEDOR", achada->codigo},
                           {"RAZAO_SOCIAL_FORNECEDOR", achada->razaoSocial},
                           {"NOME_CLIENTE_FORNECEDOR", achada->razaoSocial},
                           {"ID_ENTIDADE", achada->idEntidade}});
    else
        a.insert(a.end(), {{"CODIGO_FORNECEDOR", nada}, {"RAZAO_SOCIAL_FORNECEDOR", nada}, {"ID_ENTIDADE", nada}});
    return a;
}

std::optional<QString> RecusaEmpenho(const std::optional<std::pair<int, int>>& ativoFinanceiro)
{
    // No pair means the commitment is not registered, which is not a refusal.
    if (!ativoFinanceiro)
        return std::nullopt;
    // Tested first, so a commitment failing both tests, as with {0, 0}, is reported only as
    // deactivated.
    if (ativoFinanceiro->first == 0)
        return QStringLiteral("Empenho Desativado!!");
    if (ativoFinanceiro->second == 0)
        return QStringLiteral("Empenho não ativado para Financeiro!!");
    return std::nullopt;
}

QString SqlPesquisaParte(bool cliente)
{
    // The column order matters to the caller: b_fornecedorClick passes 3, the place of CGC in both
    // texts, and stores the pick in a CNPJ field. A column put in before it would shift the pick.
    return cliente ? QStringLiteral(
               "SELECT /*PRG#6773*/ RAZAO_SOCIAL \"Razão Social\", CODIGO_CLIENTE \"Código\",\n"
               "       CGC \"CGC\", NOME_FANTAZIA \"Fantasia\"\n"
               "  FROM ZELVA_FIN.CLIENTE")
                   : QStringLiteral(
                       "SELECT /*PRG#6773*/ RAZAO_SOCIAL \"Razão Social\", CODIGO_FORNECEDOR \"Código\",\n"
                       "       CGC \"CGC\", NOME_FANTASIA \"Fantasia\"\n"
                       "  FROM ZELVA_MAT.FORNECEDOR");
}

QString SqlPesquisaEmpresas()
{
    // Lists only the companies for which the permission function answers 1.
    return QStringLiteral(
        "SELECT /*PRG#6773*/ CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\"\n"
        "  FROM ZELVA_FIS.EMPRESA\n"
        " WHERE ZELVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1\n"
        " ORDER BY CODIGO_EMPRESA");
}

QString SqlPesquisaCategorias()
{
    // A null permission flag counts as 0 and leaves the category open to everyone. With flag 1 the
    // category appears only if the connected database user has a row for it, and with another
    // value it does not appear.
    return QStringLiteral(
        "SELECT /*PRG#6773*/ C.DESCRICAO \"Descrição\", C.SEQUENCIAL_CATEGORIA_ENTRADA \"Código\"\n"
        "  FROM ZELVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
        " WHERE C.ATIVA = 1\n"
        "   AND (NVL(C.UTILIZA_PERMISSAO_USUARIO, 0) = 0\n"
        "        OR (C.UTILIZA_PERMISSAO_USUARIO = 1\n"
        "            AND EXISTS (SELECT 1 FROM ZELVA_MAT.CATEGORIA_ENTRADA_USUARIO U\n"
        "                         WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "                           AND U.USUARIO = USER)))\n"
        " ORDER BY C.DESCRICAO");
}

QString SqlPesquisaPropriedades()
{
    // Ties the list to one entity. A null :ID_ENTIDADE matches no row, since a comparison with
    // null is not true in SQL.
    return QStringLiteral(
        "SELECT /*PRG#6773*/ ID_PROPRIEDADE_RURAL \"Propriedade Rural\", DESCRICAO \"Descrição\",\n"
        "       CEP \"Cep\", ENDERECO || ' ' || NUMERO \"Endereço\", TELEFONE \"Telefone\"\n"
        "  FROM ZELVA_PEC.PROPRIEDADE_RURAL\n"
        " WHERE ID_ENTIDADE = :ID_ENTIDADE");
}

QString SqlPesquisaOrdensGado(bool doFornecedor)
{
    // The NVL keeps orders whose situation is null: null compared with 'CA' is not true and would
    // drop them. The supplier condition brings its own bind, so the caller must pass the value
    // exactly when doFornecedor is true.
    return QStringLiteral(
               "SELECT /*PRG#6773*/ O.ID_ORDEM_COMPRA_GADO \"Ordem Compra\", E.RAZAO_SOCIAL \"Pecuarista\"\n"
               "  FROM ZELVA_PEC.ORDEM_COMPRA_GADO O, ZELVA_VEN.ENTIDADE E\n"
               " WHERE E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO\n"
               "   AND NVL(O.SITUACAO, ' ') <> 'CA'")
           + (doFornecedor ? QStringLiteral("\n   AND E.CODIGO_ENTIDADE = :CODIGO_FORNECEDOR") : QString());
}

QString SqlPesquisaTransportadoras()
{
    // The code stands first here, so the caller asks for column 1, not 2 as with the index,
    // commitment and cost object searches.
    return QStringLiteral(
        "SELECT /*PRG#6773*/ SEQUENCIAL_TRANSPORTADORA \"Código\", RAZAO_SOCIAL \"Razão Social\"\n"
        "  FROM ZELVA_VEN.TRANSPORTADORA");
}

QString SqlPesquisaIndices()
{
    // The code is the second column, the position SpeedButton8Click asks for.
    return QStringLiteral(
        "SELECT /*PRG#6773*/ DESCRICAO \"Descrição\", CODIGO_INDICE \"Código\"\n"
        "  FROM ZELVA_FIN.INDICE ORDER BY DESCRICAO");
}

// The unified form adds :CODIGO_EMPRESA, which the text names twice and the caller supplies once
// under that name; the plain form has no bind.
QString SqlPesquisaEmpenhos(bool planoUnificado)
{
    // Under the unified chart a commitment is a ledger account: one of the
    // note's company or of a head office the company is a branch of, and
    // only a leaf, since only leaves take postings.
    return QStringLiteral(
               "SELECT /*PRG#6773*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\"\n"
               "  FROM ZELVA_GER.EMPENHO E\n"
               " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1")
           + (planoUnificado ? QStringLiteral(
                  "\n   AND EXISTS (SELECT 1 FROM ZELVA_FIS.CONTA_CONTABIL C\n"
                  "                WHERE C.CONTA = E.CODIGO_EMPENHO\n"
                  "                  AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                  "                       OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL F\n"
                  "                                                WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))\n"
                  "                  AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)")
                             : QString())
           + QStringLiteral("\n ORDER BY E.DESCRICAO");
}

QString SqlPesquisaObjetosCusto(bool daConta)
{
    // With daConta the list shrinks to the objects tied to one account, and :CODIGO_CONTA_CONTABIL
    // must be supplied; without it every active object is offered.
    return QStringLiteral(
               "SELECT /*PRG#6773*/ O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"\n"
               "  FROM ZELVA_GER.OBJETO_CUSTO O\n"
               " WHERE O.ATIVO = 1")
           + (daConta
                  ? QStringLiteral("\n   AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO\n"
                                   "                                   FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
                                   "                                  WHERE CO.CODIGO_CONTA_CONTABIL = "
                                   ":CODIGO_CONTA_CONTABIL)")
                  : QString())
           + QStringLiteral("\n ORDER BY O.DESCRICAO");
}

}  // namespace campos_nota

namespace {

// A search's pick; nothing when the user closed it without a choice.
bool codigoEscolhido(const QVariant& escolha) { return escolha.isValid() && !escolha.isNull(); }

// One column of the row a code names, null when the code names none.
QVariant valorDoCodigo(const char* tabela, const char* coluna, const char* chave, const QVariant& codigo)
{
    // A blank code is answered without a query. Exits that assign the result directly rely on this
    // to empty the description when the code is erased.
    if (!codigo.isValid() || codigo.isNull() || codigo.toString().trimmed().isEmpty())
        return {};
    // Names of tables and columns cannot be binds, so they are put into the text and must come
    // from literals in the code; the code typed by the user travels as a bind.
    return PegaValorConsulta(
        QStringLiteral("SELECT /*PRG#6773*/ %1 FROM %2 WHERE %3 = :CODIGO")
            .arg(QString::fromLatin1(coluna), QString::fromLatin1(tabela), QString::fromLatin1(chave)),
        {{QStringLiteral("CODIGO"), codigo}});
}

}  // namespace

// Shared end of the searches: stores the pick, returns the focus to the edit and runs its exit.
// saida may be null for a field without follow-up.
void TF_NotasEntradaDetalhe::escolheCodigo(QWidget* edit, const char* campo, const QVariant& escolha,
                                           void (TF_NotasEntradaDetalhe::*saida)(QObject*))
{
    // A search closed without a choice changes nothing and does not run the exit.
    if (!codigoEscolhido(escolha))
        return;
    // Must precede the exit, which reads the code from the header field and not from the edit.
    defineCampo(campo, escolha);
    edit->setFocus();
    if (saida)
        (this->*saida)(edit);
}

// One edit serves both parties. The column it is bound to decides which is meant, so binding it to
// another column switches the search and the exit as well.
bool TF_NotasEntradaDetalhe::clienteNaParte() const { return DBEdit1->DataField() == u"CGC_CLIENTE"; }

void TF_NotasEntradaDetalhe::b_fornecedorClick()
{
    // Focus moves before the search opens, so it is on the edit even if the search is closed
    // without a pick.
    DBEdit1->setFocus();
    const bool cliente = clienteNaParte();
    // The pick is a CNPJ, not a code; the exit then finds code and name from it, just as for a
    // typed CNPJ.
    escolheCodigo(DBEdit1, cliente ? "CGC_CLIENTE" : "CGC_FORNECEDOR",
                  PesquisaGlobal5ComValores(campos_nota::SqlPesquisaParte(cliente), {}, 3, 1, 1),
                  &TF_NotasEntradaDetalhe::DBEdit1Exit);
}

// Resolves the CNPJ to a party and rewrites the party columns as a whole. An unknown CNPJ is not
// refused: the codes and names are emptied and the typed CNPJ stays.
void TF_NotasEntradaDetalhe::DBEdit1Exit(QObject*)
{
    if (!editando())
        return;
    const bool cliente = clienteNaParte();
    const QString cgc = cabecalho(cliente ? "CGC_CLIENTE" : "CGC_FORNECEDOR").AsString().trimmed();
    std::optional<campos_nota::Parte> achada;
    // A blank CNPJ skips the query and leaves achada empty, which empties the party columns below.
    if (!cgc.isEmpty()) {
        // The customer query selects NULL as a third column so that both rows have the same shape
        // and linha[2] exists in either case.
        const std::vector<QVariant> linha = PegaLinhaConsulta(
            cliente ? QStringLiteral("SELECT /*PRG#6773*/ CODIGO_CLIENTE, RAZAO_SOCIAL, NULL FROM ZELVA_FIN.CLIENTE\n"
                                     " WHERE CGC = :CGC")
                    : QStringLiteral("SELECT /*PRG#6773*/ CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE\n"
                                     "  FROM ZELVA_MAT.FORNECEDOR WHERE CGC = :CGC"),
            {{QStringLiteral("CGC"), cgc}});
        if (!linha.empty())
            achada = campos_nota::Parte{linha[0], linha[1], linha[2]};
    }
    // Applied in list order, so the null first given to a shared column is overwritten by the
    // party found.
    for (const auto& [campo, valor] : campos_nota::CamposDaParte(cliente, achada))
        defineCampo(campo, valor);
}

void TF_NotasEntradaDetalhe::b_empresaClick()
{
    DBEdit5->setFocus();
    escolheCodigo(DBEdit5, "CODIGO_EMPRESA", EscolheNaPesquisa(campos_nota::SqlPesquisaEmpresas(), 1, false),
                  &TF_NotasEntradaDetalhe::DBEdit5Exit);
}

void TF_NotasEntradaDetalhe::DBEdit5Exit(QObject*)
{
    // An erased company code also erases the name shown.
    if (editando())
        defineCampo("RAZAO_SOCIAL_EMPRESA", valorDoCodigo("ZELVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                                                          cabecalho("CODIGO_EMPRESA").Value()));
}

void TF_NotasEntradaDetalhe::b_categoriaClick()
{
    DBEdit28->setFocus();
    // The code is the second column of this query, hence the 2.
    escolheCodigo(DBEdit28, "SEQUENCIAL_CATEGORIA_ENTRADA",
                  EscolheNaPesquisa(campos_nota::SqlPesquisaCategorias(), 2, false),
                  &TF_NotasEntradaDetalhe::DBEdit28Exit);
}

// The category lays the editor out, so its exit acts in any state.
void TF_NotasEntradaDetalhe::DBEdit28Exit(QObject*)
{
    // Puts the header in edit when it is not being changed yet, except when aprovacao() holds; the
    // three calls below run in either case.
    if (!editando() && !aprovacao())
        Notas.Q_Nota_Entrada.Edit();
    MostraFolders();
    Valida_UF_Destino();
    ExibeChaveAcesso();
}

void TF_NotasEntradaDetalhe::SpeedButton5Click()
{
    DBEdit_Propriedade->setFocus();
    // The list depends on ID_ENTIDADE, which the supplier's exit fills, so without a supplier that
    // has an entity the search comes up empty.
    escolheCodigo(
        DBEdit_Propriedade, "ID_PROPRIEDADE_RURAL",
        PesquisaGlobal5ComValores(campos_nota::SqlPesquisaPropriedades(),
                                  {{QStringLiteral("ID_ENTIDADE"), cabecalho("ID_ENTIDADE").Value()}}, 1, 2, 3),
        &TF_NotasEntradaDetalhe::DBEdit_PropriedadeExit);
}

void TF_NotasEntradaDetalhe::DBEdit_PropriedadeExit(QObject*)
{
    const TField& propriedade = cabecalho("ID_PROPRIEDADE_RURAL");
    // A null, blank or 0 code ends here and leaves PROPRIEDADE_RURAL untouched; only another code
    // is looked up.
    if (!editando() || propriedade.IsNull() || propriedade.AsString().trimmed().isEmpty()
        || propriedade.AsInteger() == 0)
        return;
    defineCampo("PROPRIEDADE_RURAL",
                valorDoCodigo("ZELVA_PEC.PROPRIEDADE_RURAL", "DESCRICAO", "ID_PROPRIEDADE_RURAL", propriedade.Value()));
}

void TF_NotasEntradaDetalhe::SpeedButton9Click()
{
    DBEdit_OrdemCompra->setFocus();
    const int fornecedor = cabecalho("CODIGO_FORNECEDOR").AsInteger();
    std::vector<std::pair<QString, QVariant>> valores;
    // Value and condition go together: the same test on fornecedor adds the bind here and the
    // condition in the text below. With supplier 0 the search covers the orders of all owners.
    if (fornecedor != 0)
        valores.emplace_back(QStringLiteral("CODIGO_FORNECEDOR"), fornecedor);
    // No exit is passed, so the pick only sets the order's field.
    escolheCodigo(DBEdit_OrdemCompra, "ID_ORDEM_COMPRA_GADO",
                  PesquisaGlobal5ComValores(campos_nota::SqlPesquisaOrdensGado(fornecedor != 0), valores, 1, 1, 1),
                  nullptr);
}

void TF_NotasEntradaDetalhe::SpeedButton10Click()
{
    DBEdit_Transportadora->setFocus();
    escolheCodigo(DBEdit_Transportadora, "SEQUENCIAL_TRANSPORTADORA",
                  PesquisaGlobal5ComValores(campos_nota::SqlPesquisaTransportadoras(), {}, 1, 2, 1),
                  &TF_NotasEntradaDetalhe::DBEdit_TransportadoraExit);
}

// A carrier code of 0 stands for none named here: the name shown stays.
void TF_NotasEntradaDetalhe::DBEdit_TransportadoraExit(QObject*)
{
    const TField& transportadora = cabecalho("SEQUENCIAL_TRANSPORTADORA");
    if (!editando())
        return;
    // Blank and 0 are told apart: a blank code goes on to the lookup, which gives null and empties
    // the name, while 0 returns before it.
    const bool vazio = transportadora.IsNull() || transportadora.AsString().trimmed().isEmpty();
    if (!vazio && transportadora.AsInteger() == 0)
        return;
    defineCampo("RAZAO_SOCIAL_TRANSPORTADORA", valorDoCodigo("ZELVA_VEN.TRANSPORTADORA", "RAZAO_SOCIAL",
                                                             "SEQUENCIAL_TRANSPORTADORA", transportadora.Value()));
}

void TF_NotasEntradaDetalhe::SpeedButton8Click()
{
    DBEdit50->setFocus();
    escolheCodigo(DBEdit50, "CODIGO_INDICE", EscolheNaPesquisa(campos_nota::SqlPesquisaIndices(), 2, false),
                  &TF_NotasEntradaDetalhe::DBEdit50Exit);
}

void TF_NotasEntradaDetalhe::DBEdit50Exit(QObject*)
{
    // An erased index code empties the description too, without a query.
    if (editando())
        defineCampo("DESCRICAO_INDICE", valorDoCodigo("ZELVA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE",
                                                      cabecalho("CODIGO_INDICE").Value()));
}

void TF_NotasEntradaDetalhe::SpeedButton6Click()
{
    DBEdit_Empenho->setFocus();
    // Read once, because it decides both the form of the query and whether the company is bound;
    // the two must agree.
    const bool unificado = plano_contas_unificado == 1;
    std::vector<std::pair<QString, QVariant>> valores;
    if (unificado)
        valores.emplace_back(QStringLiteral("CODIGO_EMPRESA"), cabecalho("CODIGO_EMPRESA").Value());
    escolheCodigo(DBEdit_Empenho, "CODIGO_EMPENHO",
                  EscolheNaPesquisa(campos_nota::SqlPesquisaEmpenhos(unificado), 2, false, valores),
                  &TF_NotasEntradaDetalhe::DBEdit_EmpenhoExit);
}

// A commitment not registered passes: it may be a ledger account of the
// unified chart, which the account rule has already weighed.
void TF_NotasEntradaDetalhe::DBEdit_EmpenhoExit(QObject*)
{
    if (!editando())
        return;
    const QString codigo = cabecalho("CODIGO_EMPENHO").AsString().trimmed();
    // Written before the checks below, so a commitment that is refused still shows its
    // description, and an erased code empties it.
    defineCampo("DESCRICAO_EMPENHO", valorDoCodigo("ZELVA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", codigo));
    if (codigo.isEmpty())
        return;
    // Positions the ledger account for the new commitment, and is done before a possible refusal.
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(codigo);
    // A null in either column counts as 1, so only a stored 0 leads to a refusal.
    const std::vector<QVariant> empenho = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG#6773*/ NVL(ATIVO, 1), NVL(TIPO_EMPENHO_FINANCEIRO, 1) FROM ZELVA_GER.EMPENHO\n"
                       " WHERE CODIGO_EMPENHO = :CODIGO"),
        {{QStringLiteral("CODIGO"), codigo}});
    // Stays empty when the query finds no row, which RecusaEmpenho lets pass.
    std::optional<std::pair<int, int>> estado;
    if (!empenho.empty())
        estado = std::pair{empenho[0].toInt(), empenho[1].toInt()};
    if (const std::optional<QString> recusa = campos_nota::RecusaEmpenho(estado))
        Recusa(*recusa, mtWarning, DBEdit_Empenho);
}

void TF_NotasEntradaDetalhe::SpeedButton7Click()
{
    DBEdit_ObjetoCusto->setFocus();
    const bool unificado = plano_contas_unificado == 1;
    // Positions Q_ContaContabil on the account of the commitment now in the header; the test below
    // reads that query, and an account left from an earlier commitment would offer the wrong
    // objects.
    if (unificado)
        verifica_conta_contabil(cabecalho("CODIGO_EMPENHO").Value());
    // An account that admits several objects offers only its own.
    const bool daConta = unificado && Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty()
                         && Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() > 1;
    // An account whose POSSUI_OBJETO_CUSTO is 3 gets its code bound and a narrowed list; with 1 or
    // 0 nothing is bound and the full active list is shown.
    std::vector<std::pair<QString, QVariant>> valores;
    if (daConta)
        valores.emplace_back(QStringLiteral("CODIGO_CONTA_CONTABIL"),
                             Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
    escolheCodigo(DBEdit_ObjetoCusto, "CODIGO_OBJETO_CUSTO",
                  EscolheNaPesquisa(campos_nota::SqlPesquisaObjetosCusto(daConta), 2, false, valores),
                  &TF_NotasEntradaDetalhe::DBEdit_ObjetoCustoExit);
}

// Unlike a commitment, a cost object not registered is refused: it cannot
// be active.
void TF_NotasEntradaDetalhe::DBEdit_ObjetoCustoExit(QObject*)
{
    if (!editando())
        return;
    const QVariant objeto = cabecalho("CODIGO_OBJETO_CUSTO").Value();
    // The description is set before the object is judged, so a refused code still shows its name
    // if it has one.
    defineCampo("DESCRICAO_OBJETO_CUSTO",
                valorDoCodigo("ZELVA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", objeto));
    // A note may go without a cost object here: an empty code is not refused.
    if (cabecalho("CODIGO_OBJETO_CUSTO").AsString().trimmed().isEmpty())
        return;
    // Null comes back both for an object that is not registered and for one whose ATIVO is null,
    // and both are refused along with 0. A null ATIVO on a commitment, by contrast, passes.
    const QVariant ativo = valorDoCodigo("ZELVA_GER.OBJETO_CUSTO", "ATIVO", "CODIGO_OBJETO_CUSTO", objeto);
    if (ativo.isNull() || ativo.toInt() == 0)
        Recusa(QStringLiteral("Objeto de Custo não esta Ativo!!"), mtWarning, DBEdit_ObjetoCusto);
}

void TF_NotasEntradaDetalhe::AbreModalidadesFrete()
{
    // The version belongs to the header's company, so the list holds for that company only and has
    // to be opened again when another is chosen.
    const QVariant versao = PegaValorConsulta(
        QStringLiteral("SELECT /*PRG#6773*/ VERSAO_XML_NFE FROM ZELVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), cabecalho("CODIGO_EMPRESA").Value()}});
    // Without a stored version the list opens as for 3.10, the same default the query applies to a
    // null :VERSAO.
    ReabreQuery(Q_ModalidadeFrete,
                {{QStringLiteral("VERSAO"), versao.isNull() ? QVariant(QStringLiteral("3.10")) : versao}});
}

}  // namespace zelva
