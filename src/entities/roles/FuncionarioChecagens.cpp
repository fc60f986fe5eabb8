/*
 * Checks and completes an employee row before it is written, and supplies the values a new row
 * starts with. A check that fails goes through Recusa, which does not return, so coming back from
 * a check means it passed. The other steps write into the caller's open record, which must accept
 * edits; nothing here posts it. Lookups go to the database with bound parameters, and the record
 * passed in is the only state the functions share.
 */
#include "entities/roles/FuncionarioChecagens.h"

#include <QLineEdit>

#include "entities/roles/FuncionarioPermissoes.h"
#include "entities/roles/FuncionarioPesquisas.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva::checagem_funcionario {

namespace {

// Column names are plain ASCII literals, so Latin-1 conversion is enough. Inside PoeValor the
// parameter of the same name hides this helper.
TField& campo(TQuery& r, const char* nome) { return r.FieldByName(QString::fromLatin1(nome)); }

}  // namespace

void PoeValor(TField& campo, const QVariant& valor)
{
    // An invalid QVariant is what ResolveChaves passes for an empty code; it is treated like a
    // database null, so an old key does not survive once its code is erased.
    if (!valor.isValid() || valor.isNull())
        campo.Clear();
    else
        campo.SetValue(valor);
}

// Abort does not return, which is why callers need no return statement after a refusal. The
// message comes first because closing a dialog moves the focus, so the field has to be focused
// afterwards.
void Recusa(const QString& mensagem, TMsgDlgType tipo, QWidget* foco)
{
    MessageDlg(mensagem, tipo, {mbOK});
    // The focus step is skipped for a null widget or a hidden window; the refusal itself still
    // happens.
    if (foco && foco->window()->isVisible())
        FocaControle(foco);
    Abort();
}

// Meant for a row not yet written: the query does not leave out the record's own row, so a saved
// employee would be found as its own duplicate.
void MesmaEmpresa(TQuery& r, bool terceiro, QWidget* foco)
{
    // For an outsourced worker, a row of a type other than 'TR' blocks unless its situation is
    // 'D', and a null situation counts as 'A'. For an employee, a row of the same type blocks
    // whatever its situation, dismissed ones included.
    const QString condicao = terceiro ? QStringLiteral(" AND TIPO <> 'TR' AND NVL(SITUACAO, 'A') <> 'D'")
                                      : QStringLiteral(" AND TIPO = :TIPO");
    std::vector<std::pair<QString, QVariant>> parametros{
        {QStringLiteral("ID"), campo(r, "ID_ENTIDADE").AsFloat()},
        {QStringLiteral("EMPRESA"), campo(r, "CODIGO_EMPRESA").Value()}};
    // The :TIPO placeholder exists only in the employee's condition, so the parameter is bound
    // only there.
    if (!terceiro)
        parametros.push_back({QStringLiteral("TIPO"), campo(r, "TIPO").AsString()});
    const auto existente =
        PegaLinhaConsulta(QStringLiteral("SELECT /*PRG #4375*/ CODIGO_FUNCIONARIO, NOME FROM ZELVA_RH.FUNCIONARIO"
                                         " WHERE ID_ENTIDADE = :ID AND CODIGO_EMPRESA = :EMPRESA")
                              + condicao,
                          parametros);
    if (!existente.empty())
        Recusa(QStringLiteral("O Funcionário: ") + existente[0].toString() + QStringLiteral(" - ")
                   + existente[1].toString() + QStringLiteral(" já cadastrado para empresa ")
                   + campo(r, "CODIGO_EMPRESA").AsString() + QStringLiteral(" - ")
                   + campo(r, "RAZAO_SOCIAL_EMPRESA").AsString() + u'!',
               mtInformation, foco);
}

// The person's other rows are left out by ID_ENTIDADE, so the same number may be repeated across
// them: entity 10 may hold reference 500 in two companies, but entity 11 is then refused 500. A
// null reference is not checked.
void ReferenciaNumerica(TQuery& r, QWidget* foco)
{
    if (campo(r, "REFERENCIA_NUMERICA").IsNull())
        return;
    const auto outro =
        PegaLinhaConsulta(QStringLiteral("SELECT /*PRG #4375*/ CODIGO_FUNCIONARIO, NOME FROM ZELVA_RH.FUNCIONARIO"
                                         " WHERE REFERENCIA_NUMERICA = :REFERENCIA AND ID_ENTIDADE <> :ID"),
                          {{QStringLiteral("REFERENCIA"), campo(r, "REFERENCIA_NUMERICA").AsFloat()},
                           {QStringLiteral("ID"), campo(r, "ID_ENTIDADE").AsFloat()}});
    if (!outro.empty())
        Recusa(QStringLiteral("A Referência Numérica ") + campo(r, "REFERENCIA_NUMERICA").AsString()
                   + QStringLiteral(" ,  já está cadastrada para o funcionário: ") + outro[0].toString()
                   + QStringLiteral(" - ") + outro[1].toString() + u'!',
               mtInformation, foco);
}

void DadosMotorista(TQuery& r, const QString& funcaoMotorista, bool exigePis)
{
    // The tests run from cheap to costly: the parameter query is reached only when a driver
    // function is configured and the record holds it. A company with no parameter row, or a null
    // there, converts to 0 and asks for nothing.
    if (funcaoMotorista.isEmpty() || campo(r, "CODIGO_FUNCAO").AsString() != funcaoMotorista
        || PegaValorConsulta(QStringLiteral("SELECT /*PRG #4375*/ OBRIGATORIO_MOTORISTA_CTE FROM ZELVA_VEN.PARAMETROS"
                                            " WHERE CODIGO_EMPRESA = :EMPRESA"),
                             {{QStringLiteral("EMPRESA"), PegaEmpresa()}})
                   .toInt()
               != 1)
        return;
    const struct {
        const char* coluna;
        const char* mensagem;
    } exigidos[] = {
        {"ENDERECO",
         "É obrigatório informar Endereço quando parâmetro Comercial obriga validar os dados do motorista!"},
        {"CNH", "É obrigatório informar CNH quando parâmetro Comercial obriga validar os dados do motorista!"},
        {"NUMERO_PIS",
         "É obrigatório informar O número do PIS quando parâmetro Comercial obriga validar os dados do motorista!"}};
    // The first empty column stops the save, so one message appears at a time. NUMERO_PIS is
    // skipped when exigePis is false, and no widget is passed, so the focus stays where it was.
    for (const auto& e : exigidos)
        if ((exigePis || QLatin1String(e.coluna) != u"NUMERO_PIS") && CampoVazio(campo(r, e.coluna)))
            Recusa(QString::fromUtf8(e.mensagem), mtInformation);
}

void ResolveChaves(TQuery& r)
{
    // The parents' nationalities are keys of the same register as the
    // person's own: the register's key column is read for each.
    const struct {
        // Column of the record that receives the key.
        const char* chave;
        // Column of the record holding the code as typed.
        const char* codigo;
        const char* tabela;
        // Column of the register whose value is taken as the key.
        const char* chaveTabela;
        // Column of the register searched for the code. It differs from the record's for the
        // parents: CODIGO_NACIONALIDADE_PAI is looked up as CODIGO_NACIONALIDADE, and the
        // ID_NACIONALIDADE found goes into ID_NACIONALIDADE_PAI.
        const char* colunaCodigo;
    } chaves[] = {
        {"ID_OCORRENCIA_SEFIP", "CODIGO_OCORRENCIA_SEFIP", "ZELVA_RH.OCORRENCIA_SEFIP", "ID_OCORRENCIA_SEFIP",
         "CODIGO_OCORRENCIA_SEFIP"},
        {"ID_FPAS", "CODIGO_FPAS", "ZELVA_RH.FPAS", "ID_FPAS", "CODIGO_FPAS"},
        {"ID_ESTADO_CIVIL", "CODIGO_ESTADO_CIVIL", "ZELVA_RH.ESTADO_CIVIL", "ID_ESTADO_CIVIL", "CODIGO_ESTADO_CIVIL"},
        {"ID_NACIONALIDADE", "CODIGO_NACIONALIDADE", "ZELVA_RH.NACIONALIDADE", "ID_NACIONALIDADE",
         "CODIGO_NACIONALIDADE"},
        {"ID_NACIONALIDADE_PAI", "CODIGO_NACIONALIDADE_PAI", "ZELVA_RH.NACIONALIDADE", "ID_NACIONALIDADE",
         "CODIGO_NACIONALIDADE"},
        {"ID_NACIONALIDADE_MAE", "CODIGO_NACIONALIDADE_MAE", "ZELVA_RH.NACIONALIDADE", "ID_NACIONALIDADE",
         "CODIGO_NACIONALIDADE"},
        {"ID_COR_RACA", "CODIGO_COR_RACA", "ZELVA_RH.COR_RACA", "ID_COR_RACA", "CODIGO_COR_RACA"},
        {"ID_VINCULO_EMPREGATICIO", "CODIGO_VINCULO_EMPREGATICIO", "ZELVA_RH.VINCULO_EMPREGATICIO",
         "ID_VINCULO_EMPREGATICIO", "CODIGO_VINCULO_EMPREGATICIO"},
        {"ID_GRAU_INSTRUCAO", "CODIGO_GRAU_INSTRUCAO", "ZELVA_RH.GRAU_INSTRUCAO", "ID_GRAU_INSTRUCAO",
         "CODIGO_GRAU_INSTRUCAO"},
    };
    // Every key is rewritten on each call, even if its code did not change, so this has to run
    // after the last change to the codes and before the row is written.
    for (const auto& c : chaves) {
        const QString codigo = campo(r, c.codigo).AsString();
        PoeValor(campo(r, c.chave),
                 codigo.isEmpty() ? QVariant()
                                  : PegaValorCampo(QString::fromLatin1(c.tabela), QString::fromLatin1(c.chaveTabela),
                                                   QString::fromLatin1(c.colunaCodigo), QString(), codigo));
    }
}

void LimpaDependentes(TQuery& r)
{
    // The table is walked once, in order. A right cleared by an earlier entry is read as off when
    // its own entry comes later, so a chain of rights clears fully only if each granting right is
    // listed before those it grants.
    for (const PermissaoDependente& d : PermissoesDependentes())
        if (campo(r, d.coluna).AsInteger() == 0)
            for (const QString& dependente : QString::fromLatin1(d.dependentes).split(u';'))
                r.FieldByName(dependente).SetAsInteger(0);
}

// Keeps the flag and the type in step: with the flag at 0 a leftover type is erased without a
// message, and with the flag on a type is compulsory.
void Deficiencia(TQuery& r, QWidget* foco)
{
    if (campo(r, "DEFICIENTE_FISICO").AsInteger() == 0)
        campo(r, "TIPO_DEFICIENCIA").Clear();
    else if (campo(r, "TIPO_DEFICIENCIA").IsNull())
        Recusa(QStringLiteral("Informar o Tipo da Deficiência !"), mtInformation, foco);
}

// Fills the column from CANCELAR_OC_GADO only while it is null; a stored 0 is a value and is kept.
void CancelarOrdemCompraGado(TQuery& r)
{
    if (campo(r, "CANCELAR_ORDEM_COMPRA_GADO").IsNull())
        campo(r, "CANCELAR_ORDEM_COMPRA_GADO").SetValue(campo(r, "CANCELAR_OC_GADO").Value());
}

void Seguradora(TQuery& r, QWidget* foco)
{
    // The key is looked up by itself, so a null result can only mean that no such insurer exists.
    // A record without an insurer passes without a query.
    if (!campo(r, "ID_SEGURADORA").IsNull()
        && PegaValorCampo(QStringLiteral("ZELVA_FIS.SEGURADORA"), QStringLiteral("ID_SEGURADORA"),
                          QStringLiteral("ID_SEGURADORA"), QString(), campo(r, "ID_SEGURADORA").AsString())
               .isNull())
        Recusa(QStringLiteral("ATENÇÃO! Seguradora não localizada. Por favor verifique."), mtError, foco);
}

// The database function decides: any result other than 0 is valid, and a null converts to 0, hence
// invalid. Both callers deal with an empty number before calling.
bool PisValido(const QString& pis)
{
    return PegaValorConsulta(QStringLiteral("SELECT /*PRG #4375*/ ZELVA.VALIDA_PIS(:PIS) FROM DUAL"),
                             {{QStringLiteral("PIS"), pis}})
               .toInt()
           != 0;
}

// Tests a trimmed copy and leaves the edit's text alone. Unlike Pis it returns normally after the
// message, so whatever the caller does next still runs.
void AvisaPis(QLineEdit* edit)
{
    const QString pis = edit->text().trimmed();
    if (pis.isEmpty() || PisValido(pis))
        return;
    MessageDlg(QStringLiteral("Número do PIS/PASEP Inválido!"), mtError, {mbOK});
    if (edit->window()->isVisible())
        edit->setFocus();
}

// An empty number passes, as requiring one is left to DadosMotorista; this judges only a number
// that was given.
void Pis(TQuery& r, QWidget* foco)
{
    const QString pis = campo(r, "NUMERO_PIS").AsString().trimmed();
    if (!pis.isEmpty() && !PisValido(pis))
        Recusa(QStringLiteral("Número do PIS/PASEP Inválido!"), mtError, foco);
}

// Under rule "E" the given code comes back unchanged, so the row's code must be settled before
// this is called.
QVariant ProximoCodigoRe(const QString& regra, const QVariant& codigoFuncionario, std::optional<double> empresa)
{
    if (regra == u"E")
        return codigoFuncionario;
    if (regra == u"R") {
        // Without a company the highest number is taken over the whole table. MAX over no rows is
        // null, which NVL turns into 1; a highest of 41 gives 42, and gaps below it are not
        // reused.
        if (!empresa)
            return PegaValorConsulta(
                QStringLiteral("SELECT /*PRG #4375*/ NVL(MAX(CODIGO_RE) + 1, 1) FROM ZELVA_RH.FUNCIONARIO"));
        return PegaValorConsulta(
            QStringLiteral("SELECT /*PRG #4375*/ NVL(MAX(CODIGO_RE) + 1, 1) FROM ZELVA_RH.FUNCIONARIO"
                           " WHERE CODIGO_EMPRESA = :EMPRESA"),
            {{QStringLiteral("EMPRESA"), *empresa}});
    }
    return PegaProximoSequencial(QStringLiteral("ZELVA_RH.SQ_CODIGO_RE"));
}

// Each pass draws a fresh sequence value, so skipped numbers are used up. If 120 and 121 already
// belong to rows, the loop asks three times and returns 122.
double ProximoCodigoFuncionario()
{
    double codigo = 0;
    do
        codigo = PegaProximoSequencial(QStringLiteral("ZELVA_VEN.SQ_ENTIDADE"));
    while (PegaValorConsulta(QStringLiteral("SELECT /*PRG #4375*/ COUNT(*) FROM ZELVA_RH.FUNCIONARIO"
                                            " WHERE CODIGO_FUNCIONARIO = :CODIGO"),
                             {{QStringLiteral("CODIGO"), codigo}})
               .toInt()
           > 0);
    return codigo;
}

// Needs the record in insert or edit and the entity query standing on the person. The row's code
// and registration number are not among the columns named here; they come from
// ProximoCodigoFuncionario and ProximoCodigoRe.
void PadroesNovoRegistro(TQuery& r, TQuery& entidade, const QString& tipo, bool copiaRg)
{
    // Hands over the raw QVariant, so that a null in the entity reaches PoeValor as a null and
    // clears the field instead of becoming 0 or an empty text.
    auto daEntidade = [&entidade](const char* nome) { return entidade.FieldByName(QString::fromLatin1(nome)).Value(); };
    campo(r, "ID_ENTIDADE").SetAsFloat(entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat());
    campo(r, "NOME").SetAsString(entidade.FieldByName(QStringLiteral("NOME")).AsString());
    campo(r, "SITUACAO").SetAsString(QStringLiteral("A"));
    campo(r, "TIPO").SetAsString(tipo);
    campo(r, "SEXO").SetAsString(QStringLiteral("F"));
    // Written as explicit zeros so that the flags start as a definite no; the group after it
    // starts as a definite yes.
    for (const char* c :
         {"CASADO_BRASILEIRO", "DEFICIENTE_FISICO", "APRENDIZ", "CONTRIBUICAO_SINDICAL_ADMISSAO",
          "POSSUI_ADICIONAL_PERICULOSIDAD", "POSSUI_ADICIONAL_INSALUBRIDADE", "CONTRIBUI_PREVIDENCIA",
          "CONTRIBUI_MENSALIDADE", "UTILIZA_VALE_TRANSPORTE", "UTILIZA_VALE_REFEICAO", "RECEBE_CESTA_BASICA",
          "RECEBE_GRATIFICACAO_FUNCAO", "CARTAO_PONTO_AUTOMATICO", "ESTAGIARIO", "PERCENTUAL_INSALUBRIDADE"})
        campo(r, c).SetAsInteger(0);
    for (const char* c :
         {"CONTRIBUI_CONFEDERATIVA", "CONTRIBUI_SINDICAL", "RECEBE_ADIANTAMENTO_SALARIAL", "RECEBE_HORA_EXTRA"})
        campo(r, c).SetAsInteger(1);
    campo(r, "DIAS_PRIMEIRO_PERIODO").SetAsInteger(30);
    campo(r, "PERIODICIDADE_EXAME").SetAsInteger(6);
    campo(r, "TIPO_CONTA").SetAsString(QStringLiteral("S"));
    for (const PadraoPermissao& p : PadroesPermissao())
        r.FieldByName(p.coluna).SetAsString(p.valor);
    // Agrees with DEFICIENTE_FISICO set to 0 above, the pairing Deficiencia enforces at save.
    campo(r, "TIPO_DEFICIENCIA").Clear();
    // The company the user works in, which the user may change while the
    // record is new: a record without one would never be listed again.
    campo(r, "CODIGO_EMPRESA").SetAsInteger(PegaEmpresa());
    DescricaoCampo(r, pesquisa_funcionario::kEmpresa);
    // These columns carry the same name in both queries; the birth date does not, so it is copied
    // separately below.
    for (const char* c : {"CEP", "ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "UF", "E_MAIL", "FONE"})
        PoeValor(campo(r, c), daEntidade(c));
    if (copiaRg)
        PoeValor(campo(r, "RG_INSCRICAO"), daEntidade("RG_INSCRICAO"));
    PoeValor(campo(r, "NASCIMENTO_ENTIDADE"), daEntidade("DATA_NASCIMENTO"));
}

// Element 0 is the code and element 1 the description, in the order of the SELECT. Test for an
// empty vector before indexing: it is also empty when the parameters point to no FPAS.
std::vector<QVariant> FpasDaEmpresa(double empresa)
{
    return PegaLinhaConsulta(
        QStringLiteral(
            "SELECT /*PRG #4375*/ F.CODIGO_FPAS, F.DESCRICAO FROM ZELVA_RH.FPAS F, ZELVA_RH.PARAMETRO_FOLHA P"
            " WHERE F.ID_FPAS = P.ID_FPAS AND P.CODIGO_EMPRESA = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), empresa}});
}

// Counts rows of every company, type and situation, so a dismissed person still has a record.
bool TemRegistro(double idEntidade)
{
    return PegaValorConsulta(QStringLiteral("SELECT /*PRG #4375*/ COUNT(*) FROM ZELVA_RH.FUNCIONARIO"
                                            " WHERE ID_ENTIDADE = :ID"),
                             {{QStringLiteral("ID"), idEntidade}})
               .toInt()
           > 0;
}

}  // namespace zelva::checagem_funcionario
