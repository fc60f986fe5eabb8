// The codes of the payable title's header and of its favoured party: the
// look-up of each, the check as it is left and the names it brings, the
// typed number's clean-up and the default local of collection.

#include <QLabel>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "frame/FileRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "payables/TituloPagarDetalheSql.h"
#include "payables/TituloPagarValores.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditMask.h"

namespace zelva {
namespace {

using Parametros = std::vector<std::pair<QString, QVariant>>;

// Reorders its arguments for EscolheNaPesquisa. resultado matches the place, counted from 1, of
// the column whose value is wanted: the species query selects description then code, so 2 brings
// back the code. palavra is true just for the bank query, whose SQL carries a :WordSearch
// placeholder.
QVariant pesquisa(const QString& sql, const Parametros& parametros, int resultado, bool palavra)
{
    return EscolheNaPesquisa(sql, resultado, palavra, parametros);
}

// Shared by the look-ups of the title's company and of its local. It filters with the same
// PERMISSAO_EMPRESA test as VerificaEmpresaPermitida, so the list and the check must change
// together. The text holds accented captions and goes through QString::fromUtf8 at each use.
const char* const kSqlEmpresas =
    "SELECT E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL \"Razão Social\"\n"
    "  FROM ZELVA_FIS.EMPRESA E\n"
    " WHERE ZELVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1";

// The user name as the species queries compare it, with no outer blanks and in capitals: " maria "
// becomes "MARIA". B_EspecieClick and DBEdit15Exit both bind this value, so the list offered and
// the code accepted rest on the same user.
QString usuarioEspecies() { return PegaUsuario().trimmed().toUpper(); }

}  // namespace

// Common end of most look-ups here. The field must hold the value before CheckExit is called,
// because the exit handlers read the code back from the field to find the name. Passing nullptr as
// the edit skips that step.
void TF_Titulo_Pagar_Detalhe::escolhe(const QVariant& valor, const char* coluna, TDBEdit* edit)
{
    // A null value means nothing was picked. Returning before editaSeNecessario keeps a dismissed
    // look-up from putting the title into edit.
    if (valor.isNull())
        return;
    editaSeNecessario();
    campo(coluna).SetValue(valor);
    if (edit)
        edit->CheckExit();
}

// The query gives a row just when the company exists and the user may use it, so an unknown code
// and a forbidden one end in the same refusal. The exception also stops the calling exit handler
// before it writes any name.
void TF_Titulo_Pagar_Detalhe::VerificaEmpresaPermitida(const QVariant& empresa, QWidget* controle)
{
    const QVariant permitida = PegaValorConsulta(
        QStringLiteral("SELECT CODIGO_EMPRESA FROM ZELVA_FIS.EMPRESA\n"
                       " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ZELVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"),
        {{QStringLiteral("CODIGO_EMPRESA"), empresa}});
    if (permitida.isNull()) {
        // The focus goes back before the throw, as nothing after the throw would run, and the user
        // lands on the code to correct.
        controle->setFocus();
        throw Exception(QStringLiteral("Empresa não permitida!"));
    }
}

// Applies just to titles of origin "M". The default is found by the title's company and the
// database user, so CODIGO_EMPRESA must be in its field before the call, and ORIGEM too.
void TF_Titulo_Pagar_Detalhe::DefineLocalCobranca()
{
    if (campo("ORIGEM").AsString() != QLatin1String("M"))
        return;
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.SetText(QStringLiteral("SELECT p.codigo_empresa_local, e.razao_social\n"
                                 "  FROM ZELVA_FIN.PARAMETRO_LOCAL_COBRANCA p, ZELVA_FIS.EMPRESA e\n"
                                 " WHERE p.codigo_empresa_local = e.codigo_empresa\n"
                                 "   AND p.codigo_empresa = :codigo_empresa\n"
                                 "   AND upper(p.usuario) = upper(USER)"));
    q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(campo("CODIGO_EMPRESA").Value());
    q.Open();
    // With no default set up for this user and company, the local is left to be typed and whatever
    // it holds is kept.
    if (q.IsEmpty()) {
        habilita(DBEdit13, true);
        liga(B_Local, true);
        return;
    }
    // The default fills a new title, or one under edit whose local is null or 0. A local already
    // stored is kept: with 5 in the title and 7 as the default, an edit leaves 5.
    if (titulo().State() == dsInsert
        || (editando() && (campo("CODIGO_EMPRESA_LOCAL").IsNull() || campo("CODIGO_EMPRESA_LOCAL").AsInteger() == 0))) {
        campo("CODIGO_EMPRESA_LOCAL").SetValue(q.Fields(0).Value());
        campo("RAZAO_SOCIAL_LOCAL").SetValue(q.Fields(1).Value());
    }
    // Once a default exists the local is closed, whether or not it was just written. These states
    // go through liga, so while states are being collected they take effect with aplicaEstados.
    habilita(DBEdit13, false);
    liga(B_Local, false);
}

// The qualifier is what reaches the free function. Without it the name would resolve to this
// member, which would call itself without end.
QString TF_Titulo_Pagar_Detalhe::SubstituiCaracteresNomeArquivo(const QString& texto)
{
    return zelva::SubstituiCaracteresNomeArquivo(texto);
}

void TF_Titulo_Pagar_Detalhe::b_EmpresaClick()
{
    escolhe(PesquisaGlobal5ComValores(QString::fromUtf8(kSqlEmpresas), {}, 1, 2, 1), "CODIGO_EMPRESA", DBEdit20);
}

void TF_Titulo_Pagar_Detalhe::B_LocalClick()
{
    escolhe(PesquisaGlobal5ComValores(QString::fromUtf8(kSqlEmpresas), {}, 1, 2, 1), "CODIGO_EMPRESA_LOCAL", DBEdit13);
}

// The EXISTS condition is the one DBEdit15Exit tests again, so a change to who may use a species
// has to be made in both queries.
void TF_Titulo_Pagar_Detalhe::B_EspecieClick()
{
    escolhe(pesquisa(QStringLiteral("SELECT E.DESCRICAO \"Descrição\", E.CODIGO_ESPECIE \"Código\"\n"
                                    "  FROM ZELVA_FIN.ESPECIE_TITULO E\n"
                                    " WHERE EXISTS (SELECT 1 FROM ZELVA_FIN.ESPECIE_TITULO_USUARIO U\n"
                                    "                WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO\n"
                                    "                  AND U.USUARIO = :USUARIO)\n"
                                    " ORDER BY E.DESCRICAO"),
                     {{QStringLiteral("USUARIO"), usuarioEspecies()}}, 2, false),
            "CODIGO_ESPECIE", DBEdit15);
}

// The outer join keeps suppliers that have no matching entity. The entity's trade name is
// preferred and the supplier's own is the fallback. Just suppliers with situation 'A' are listed,
// the same condition that DBEdit2Exit puts on a typed code.
void TF_Titulo_Pagar_Detalhe::b_FornecedorClick()
{
    escolhe(PesquisaGlobal5ComValores(
                QStringLiteral("SELECT F.RAZAO_SOCIAL \"Nome\", F.CODIGO_FORNECEDOR \"Código\", F.CGC \"CNPJ\",\n"
                               "       NVL(V.NOME_FANTASIA, F.NOME_FANTASIA) \"Nome Fantasia\"\n"
                               "  FROM ZELVA_MAT.FORNECEDOR F, ZELVA_VEN.ENTIDADE V\n"
                               " WHERE F.SITUACAO = 'A'\n"
                               "   AND V.ID_ENTIDADE(+) = F.ID_ENTIDADE"),
                {}, 2, 1, 1),
            "CODIGO_FORNECEDOR", DBEdit2);
}

// The placeholder :WordSearch is not bound here. The last argument, true, goes with it, unlike the
// species and index look-ups, which pass false.
void TF_Titulo_Pagar_Detalhe::b_BancoClick()
{
    escolhe(pesquisa(QStringLiteral("SELECT NOME \"Banco\", CODIGO_BANCO \"Código\" FROM ZELVA_FIN.BANCO\n"
                                    " WHERE NOME LIKE :WordSearch ORDER BY NOME"),
                     {}, 2, true),
            "CODIGO_BANCO", DBEdit10);
}

void TF_Titulo_Pagar_Detalhe::b_indiceClick()
{
    escolhe(pesquisa(QStringLiteral("SELECT DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\" FROM ZELVA_FIN.INDICE"), {},
                     2, false),
            "CODIGO_INDICE", DBEdit4);
}

// A contract without a supplier of its own matches whichever supplier the title has, because NVL
// puts :FORNECEDOR on both sides. With no supplier in the title the comparison is null on both
// sides and no contract is listed. The code is the second column, and no edit is passed, so no
// CheckExit follows.
void TF_Titulo_Pagar_Detalhe::B_ContratoClick()
{
    escolhe(
        PesquisaGlobal5ComValores(
            QStringLiteral("SELECT C.CODIGO_EMPRESA \"Empresa\", C.ID_CONTRATO \"Contrato\",\n"
                           "       NVL(C.CODIGO_FORNECEDOR, T.CODIGO_FORNECEDOR_TIT) \"Fornecedor\",\n"
                           "       C.DATA_EMISSAO \"Emissão\", C.DATA_VENCIMENTO \"Vencimento\", C.VALOR \"Valor\"\n"
                           "  FROM ZELVA_FIN.CONTRATO C, ZELVA_FIN.TIPO_CONTRATO T\n"
                           " WHERE T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
                           "   AND T.TIPO IN ('FO', 'DP', 'CG')\n"
                           "   AND NVL(C.CODIGO_FORNECEDOR, :FORNECEDOR) = :FORNECEDOR\n"
                           " ORDER BY C.ID_CONTRATO"),
            {{QStringLiteral("FORNECEDOR"), campo("CODIGO_FORNECEDOR").Value()}}, 2, 1, 1),
        "ID_CONTRATO", nullptr);
}

// Lists the enrolments whose course belongs to the title's company, so the company has to be
// filled in first. The chosen number is stored as text in DOCUMENTO, which is why this does not go
// through escolhe.
void TF_Titulo_Pagar_Detalhe::b_MatriculaClick()
{
    const QVariant matricula = PesquisaGlobal5ComValores(
        QStringLiteral("SELECT M.ID_MATRICULA \"Matricula\", M.ANO \"Ano\", M.ID_PESSOA_MATRICULADA \"Código\",\n"
                       "       P.NOME \"Aluno\", M.SITUACAO \"Situação\"\n"
                       "  FROM ZELVA_ACAD.MATRICULA M, ZELVA_ACAD.PESSOA P, ZELVA_ACAD.SERIE S, ZELVA_ACAD.CURSO C\n"
                       " WHERE P.ID_PESSOA = M.ID_PESSOA_MATRICULADA\n"
                       "   AND S.ID_SERIE = M.ID_SERIE\n"
                       "   AND C.ID_CURSO = S.ID_CURSO\n"
                       "   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                       " ORDER BY P.NOME, M.ANO"),
        {{QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA").Value()}}, 1, 1, 1);
    if (matricula.isNull())
        return;
    editaSeNecessario();
    campo("DOCUMENTO").SetAsString(matricula.toString());
}

// F2 is the title's supplier and F the party favoured by one of the current accounts of that
// supplier's entity. Without a supplier the list would have nothing to start from, hence the
// refusal first.
void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick()
{
    if (CampoVazio(campo("CODIGO_FORNECEDOR"))) {
        MessageDlg(QStringLiteral("Informe o Fornecedor!"), mtError, {mbOK});
        Abort();
    }
    escolhe(PesquisaGlobal5ComValores(
                QStringLiteral("SELECT F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\",\n"
                               "       CCE.CONTA || '-' || CCE.DIGITO_CONTA \"Conta\",\n"
                               "       CCE.AGENCIA || '-' || CCE.DIGITO_AGENCIA \"Agência\", F.CGC \"CNPJ\"\n"
                               "  FROM ZELVA_FIN.CONTA_CORRENTE_ENTIDADE CCE, ZELVA_MAT.FORNECEDOR F,\n"
                               "       ZELVA_MAT.FORNECEDOR F2\n"
                               " WHERE F2.CODIGO_FORNECEDOR = :FORNECEDOR\n"
                               "   AND CCE.ID_ENTIDADE = F2.ID_ENTIDADE\n"
                               "   AND F.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO"),
                {{QStringLiteral("FORNECEDOR"), campo("CODIGO_FORNECEDOR").Value()}}, 1, 2, 3),
            "CODIGO_FAVORECIDO", edtFavorecido);
}

void TF_Titulo_Pagar_Detalhe::btnOrdemVendaClick()
{
    const QVariant ordem = PesquisaGlobal5ComValores(
        QStringLiteral("SELECT /*PRG #7801*/ DESCRICAO \"Descrição\", ID_ORDEM_VENDA \"Nº Orden de Venda\",\n"
                       "       NUMERO_REFERENCIA_FRIGORIFICO \"N° Ref. Frigorífico\", NUMERO_REFERENCIA_CLIENTE \"N° "
                       "Ref. Cliente\"\n"
                       "  FROM ZELVA_VEN.ORDEM_VENDA"),
        {}, 2, 1, 1);
    if (ordem.isNull())
        return;
    // edtOrdemExpExit looks the description up by the edit's text and not by the field, so the
    // text is set before escolhe reaches CheckExit.
    edtOrdemExp->setText(ordem.toString());
    escolhe(ordem, "ID_ORDEM_VENDA", edtOrdemExp);
}

// An empty code is let through here, and a title not under edit is left alone. The permission
// check comes first because it throws: a refused company changes neither the default local nor the
// name.
void TF_Titulo_Pagar_Detalhe::DBEdit20Exit()
{
    if (DBEdit20->text().isEmpty() || !editando())
        return;
    VerificaEmpresaPermitida(DBEdit20->text().toInt(), DBEdit20);
    // The default local depends on the company, so it is looked up again each time the company is
    // left under edit.
    DefineLocalCobranca();
    campo("RAZAO_SOCIAL_EMPRESA")
        .SetValue(PegaValorCampo(QStringLiteral("ZELVA_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                 QStringLiteral("CODIGO_EMPRESA"), QString(), campo("CODIGO_EMPRESA").Value()));
}

void TF_Titulo_Pagar_Detalhe::DBEdit13Exit()
{
    if (!editando())
        return;
    // An emptied code takes its name away with it.
    if (DBEdit13->text().trimmed().isEmpty()) {
        campo("RAZAO_SOCIAL_LOCAL").Clear();
        return;
    }
    // The permission is tested on the typed text, while the name below is found from the field. A
    // refusal throws before the name is touched.
    VerificaEmpresaPermitida(DBEdit13->text().toInt(), DBEdit13);
    campo("RAZAO_SOCIAL_LOCAL")
        .SetValue(PegaValorCampo(QStringLiteral("ZELVA_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                 QStringLiteral("CODIGO_EMPRESA"), QString(), campo("CODIGO_EMPRESA_LOCAL").Value()));
}

void TF_Titulo_Pagar_Detalhe::DBEdit15Exit()
{
    // A title only looked at keeps its species as it is.
    if (!editando())
        return;
    // An empty code skips the query and gives a null description, which then falls into the same
    // refusal as a species the user may not use. The user therefore can't leave an edited title's
    // species blank.
    const QVariant descricao =
        CampoVazio(campo("CODIGO_ESPECIE"))
            ? QVariant()
            : PegaValorConsulta(QStringLiteral("SELECT E.Descricao FROM ZELVA_FIN.ESPECIE_TITULO E\n"
                                               " WHERE E.codigo_especie = :codigo_especie\n"
                                               "   AND EXISTS (SELECT 1 FROM ZELVA_FIN.ESPECIE_TITULO_USUARIO U\n"
                                               "                WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO\n"
                                               "                  AND U.USUARIO = :USUARIO)"),
                                {{QStringLiteral("codigo_especie"), campo("CODIGO_ESPECIE").AsString()},
                                 {QStringLiteral("USUARIO"), usuarioEspecies()}});
    if (descricao.toString().isEmpty()) {
        MessageDlg(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"), mtInformation,
                   {mbOK});
        // Both fields are cleared before Abort, since nothing after it runs. This way no refused
        // code stays beside an old description.
        campo("CODIGO_ESPECIE").Clear();
        campo("DESCRICAO_ESPECIE_TITULO").Clear();
        Abort();
    }
    campo("DESCRICAO_ESPECIE_TITULO").SetValue(descricao);
}

void TF_Titulo_Pagar_Detalhe::DBEdit2Exit()
{
    if (DBEdit2->text().isEmpty() || !editando())
        return;
    TQuery q(QStringLiteral("Data_Base"));
    // The name situacao has two meanings in this query. In the WHERE clause Oracle does not see
    // select aliases, so it is the table's own column that must be 'A'. The result column read
    // further down under that name is what SITUACAO_FORNECEDOR returned, so a supplier can pass
    // the first and still be found blocked.
    q.SQL.SetText(QStringLiteral(
        "SELECT codigo_fornecedor, razao_social, cgc, ZELVA_MAT.SITUACAO_FORNECEDOR(codigo_fornecedor) situacao,\n"
        "       tipo_pessoa, id_entidade\n"
        "  FROM ZELVA_MAT.FORNECEDOR WHERE codigo_fornecedor = :codigo_fornecedor AND situacao = 'A'"));
    q.ParamByName(QStringLiteral("codigo_fornecedor")).SetValue(campo("CODIGO_FORNECEDOR").Value());
    q.Open();
    // A supplier not active in the registry is taken without a name, which
    // the save then refuses.
    if (q.IsEmpty()) {
        campo("RAZAO_SOCIAL_FORNECEDOR").Clear();
        return;
    }
    campo("RAZAO_SOCIAL_FORNECEDOR").SetValue(q.FieldByName(QStringLiteral("razao_social")).Value());
    campo("CGC_FORNECEDOR").SetValue(q.FieldByName(QStringLiteral("cgc")).Value());
    campo("TIPO_PESSOA_FORNECEDOR").SetValue(q.FieldByName(QStringLiteral("tipo_pessoa")).Value());
    const TField& entidade = q.FieldByName(QStringLiteral("id_entidade"));
    // A supplier not linked to an entity skips this test. For the others an answer of 0 means the
    // entity is inactive, and the exit is aborted even though the supplier's own row is active.
    if (!entidade.IsNull() && PegaEntidadeAtiva(entidade.AsFloat()) == 0) {
        MessageDlg(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
                                  "Entidades! "),
                   mtError, {mbOK});
        Abort();
    }
    // "B" comes from the database function, not from the table's column, which is 'A' for whatever
    // row gets this far.
    if (q.FieldByName(QStringLiteral("situacao")).AsString() == QLatin1String("B")) {
        MessageBox(QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"),
                   QStringLiteral("Fornecedor bloqueado"), MB_ICONWARNING);
        DBEdit2->setFocus();
        Abort();
    }
}

void TF_Titulo_Pagar_Detalhe::DBEdit10Exit()
{
    if (DBEdit10->text().isEmpty() || !editando())
        return;
    campo("NOME_BANCO").SetValue(PegaValorCampo(QStringLiteral("ZELVA_FIN.BANCO"), QStringLiteral("Nome"),
                                                QStringLiteral("CODIGO_BANCO"), QString(), campo("CODIGO_BANCO").Value()));
}

// The number is written back just when cleaning changed it from what the field holds. A number
// already clean, or a title merely looked at, causes no write.
void TF_Titulo_Pagar_Detalhe::DBEdit1Exit()
{
    const QString numero = NormalizaNumeroTitulo(DBEdit1->text());
    if (editando() && numero != campo("NUMERO_TITULO").AsString()) {
        campo("NUMERO_TITULO").SetAsString(numero);
    }
}

// Checked just for origin "T" with a contract filled in; other origins have no contract to
// compare. It does not ask whether the title is under edit. The origin is read from the radio
// group through valorOrigem, not from the field.
void TF_Titulo_Pagar_Detalhe::DBEdit18Exit()
{
    if (valorOrigem() != QLatin1String("T") || CampoVazio(campo("ID_CONTRATO")))
        return;
    if (!TF_Titulo_Pagar::ContratoDoFornecedor(campo("ID_CONTRATO").Value(), campo("CODIGO_FORNECEDOR").Value())) {
        MessageDlg(QStringLiteral("Este contrato não pertence a este fornecedor !"), mtWarning, {mbOK});
        DBEdit18->setFocus();
        Abort();
    }
}

// "J" selects the CNPJ caption and whatever else, an empty type included, is treated as "F" with
// the CPF caption. The query is closed and reopened so that the mask belongs to the new type. If
// it has no row, the mask is removed.
void TF_Titulo_Pagar_Detalhe::mostraLegendaDocumento()
{
    const QString tipo = campo("TIPO_PESSOA_FAVORECIDO_CCE").AsString();
    lblCNPJ->setText(tipo == QLatin1String("J") ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    Q_Aux.Close();
    Q_Aux.ParamByName(QStringLiteral("TIPO")).SetAsString(tipo == QLatin1String("J") ? tipo : QStringLiteral("F"));
    Q_Aux.Open();
    edtCgcFavorecido->SetEditMask(Q_Aux.IsEmpty() ? QString() : MascaraEdicao(Q_Aux.Fields(0).AsString()));
}

// Brings the favoured party's data from the account that ties it to the title's supplier. Both
// codes are needed: the same party under a supplier with no such account gives no row. The bank
// join is an inner one, so the account's bank must be registered as well.
void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit()
{
    if (!editando() || campo("CODIGO_FAVORECIDO").AsFloat() == 0)
        return;
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.SetText(QStringLiteral(
        "SELECT F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.CGC, F.TIPO_PESSOA, CCE.CODIGO_BANCO, CCE.AGENCIA, CCE.DIGITO_AGENCIA,\n"
        "       CCE.CONTA, CCE.DIGITO_CONTA, B.NOME NOME_BANCO, CCE.TIPO_PESSOA_FAVORECIDO\n"
        "  FROM ZELVA_FIN.CONTA_CORRENTE_ENTIDADE CCE, ZELVA_MAT.FORNECEDOR F, ZELVA_MAT.FORNECEDOR F2, ZELVA_FIN.BANCO B\n"
        " WHERE F.CODIGO_FORNECEDOR = :FAVORECIDO\n"
        "   AND F2.CODIGO_FORNECEDOR = :FORNECEDOR\n"
        "   AND B.CODIGO_BANCO = CCE.CODIGO_BANCO\n"
        "   AND CCE.ID_ENTIDADE_FAVORECIDO = F.ID_ENTIDADE\n"
        "   AND CCE.ID_ENTIDADE = F2.ID_ENTIDADE"));
    q.ParamByName(QStringLiteral("FAVORECIDO")).SetValue(campo("CODIGO_FAVORECIDO").Value());
    q.ParamByName(QStringLiteral("FORNECEDOR")).SetValue(campo("CODIGO_FORNECEDOR").Value());
    q.Open();
    editaSeNecessario();
    if (q.IsEmpty()) {
        // The fields shown to the user are emptied before the warning and the Abort, so the former
        // party's name and account do not stay beside the refused code.
        for (const char* c : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
            campo(c).Clear();
        MessageDlg(QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"), mtWarning, {mbOK});
        Abort();
    }
    const auto coluna = [&q](const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).AsString(); };
    campo("RAZAO_FAVORECIDO").SetAsString(coluna("RAZAO_SOCIAL"));
    campo("CGC_FAVORECIDO").SetAsString(coluna("CGC"));
    // The display fields join a value and its complement with a dash, so agency 1234 with digit 5
    // is shown as "1234-5". The fields ending in CCE, filled below, keep the same parts
    // separately.
    campo("BANCO_FAV").SetAsString(coluna("CODIGO_BANCO") + QLatin1Char('-') + coluna("NOME_BANCO"));
    campo("CODIGO_AGENCIA_FAV").SetAsString(coluna("AGENCIA") + QLatin1Char('-') + coluna("DIGITO_AGENCIA"));
    campo("CONTA_CORRENTE_FAV").SetAsString(coluna("CONTA") + QLatin1Char('-') + coluna("DIGITO_CONTA"));
    campo("CODIGO_BANCO_FAVORECIDO_CCE").SetAsString(coluna("CODIGO_BANCO"));
    campo("TIPO_PESSOA_FAVORECIDO_CCE").SetAsString(coluna("TIPO_PESSOA_FAVORECIDO"));
    campo("CONTA_FAVORECIDO_CCE").SetAsString(coluna("CONTA"));
    campo("DIGITO_CONTA_FAVORECIDO_CCE").SetAsString(coluna("DIGITO_CONTA"));
    campo("AGENCIA_FAVORECIDO_CCE").SetAsString(coluna("AGENCIA"));
    campo("DIGITO_AGENCIA_CCE").SetAsString(coluna("DIGITO_AGENCIA"));
    // Has to come last, as the caption and mask are chosen from TIPO_PESSOA_FAVORECIDO_CCE, which
    // was set just above.
    mostraLegendaDocumento();
}

// Changes just a label, so it also runs when the title is not under edit. An order that is not
// found gives a null value, whose empty text clears the former description.
void TF_Titulo_Pagar_Detalhe::edtOrdemExpExit()
{
    lblOrdemVenda->setText(PegaValorConsulta(QStringLiteral("SELECT Descricao FROM ZELVA_VEN.ORDEM_VENDA WHERE id_ordem_Venda = :ID"),
                                             {{QStringLiteral("ID"), edtOrdemExp->text()}})
                               .toString());
}

}  // namespace zelva
