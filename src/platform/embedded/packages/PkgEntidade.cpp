/*
 * Registers two routines under the ZELVA_VEN.PKG_ENTIDADE name: one turns a pre-registration into
 * a customer through SQL run on the call's context, the other computes a check digit from its
 * argument alone. The first makes its refusals before its first write, then draws one key that
 * ties together the entity, the customer row, the role and the closed pre-registration. It neither
 * commits nor rolls back, so those writes stand or fall together only within the caller's
 * transaction.
 */
#include "platform/embedded/PackageRegistry.h"

#include "platform/core/Errors.h"
#include "platform/embedded/packages/SoNumero.h"
#include "platform/core/Modulo11.h"

namespace zelva::embedded {
namespace {

// ZELVA_VEN.PKG_ENTIDADE.EFETIVAR_PRE_CADASTRO_CLIENTE(id_entidade_pre_cadastro):
// a pending pre-registration becomes an entity with the customer role (its
// customer row under the entity's code, with the suggested region, price
// table and credit limit) and leaves the queue: 'E', with the entity, the
// day and the user who made it real. Anything but a pending row is refused
// as the package refuses it, and so is a document an entity of the same
// legal form already has.
void efetivarPreCadastro(RoutineContext& context, const QVariantList& args)
{
    const QVariant preCadastro = args.value(0);
    // The order of the columns matters: the code below reads them by position, 0 for the state, 1
    // for the legal form and 2 for the document.
    const auto linha = context.select("SELECT SITUACAO, TIPO_ENTIDADE, CPF_CNPJ FROM ZELVA_VEN.ENTIDADE_PRE_CADASTRO"
                                      " WHERE ID_ENTIDADE_PRE_CADASTRO = :PRE_CADASTRO",
                                      {{"PRE_CADASTRO", preCadastro}});
    if (linha.empty())
        throw EDatabaseError(QStringLiteral("ORA-20001: Pré cadastro %1 não encontrado.").arg(preCadastro.toString()),
                             QString());
    const QVariantList& documento = linha.front();
    // This test also stops a second run for the same row, because the last update below moves the
    // state from 'P' to 'E'. A null state reads as an empty string and is refused too.
    if (documento.value(0).toString() != u"P")
        throw EDatabaseError(QStringLiteral("ORA-20002: Pré cadastro %1 não está pendente.").arg(preCadastro.toString()),
                             QString());
    // Both documents pass through SoNumero before they are compared, which is why the comparison
    // is done here and not in the SQL. When nothing is left of this one, the duplicate check lets
    // the row through.
    const QString digitos = SoNumero(documento.value(2).toString());
    for (const QVariantList& outra : context.select("SELECT CNPJ_CPF FROM ZELVA_VEN.ENTIDADE WHERE TIPO_PESSOA = :TIPO",
                                                    {{"TIPO", documento.value(1)}}))
        if (!digitos.isEmpty() && SoNumero(outra.value(0).toString()) == digitos)
            throw EDatabaseError(
                QStringLiteral("ORA-20003: Já existe entidade com o CPF/CNPJ %1.").arg(documento.value(2).toString()), QString());
    // Drawn only after the checks, so a refused call uses up no sequence value.
    const QVariant id = context.value("SELECT ZELVA_VEN.SQ_ENTIDADE.NEXTVAL FROM DUAL");
    // Columns and selected values pair up by position, so a change to one list needs the same
    // change in the other. RAZAO_SOCIAL fills both NOME and RAZAO_SOCIAL.
    context.execute("INSERT INTO ZELVA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, TIPO_PESSOA, NOME, RAZAO_SOCIAL,"
                    " NOME_FANTASIA, CNPJ_CPF, RG_INSCRICAO, INSCRICAO_MUNICIPAL, CEP, ENDERECO, NUMERO,"
                    " COMPLEMENTO_ENDERECO, BAIRRO, CIDADE, UF, ID_PAIS, E_MAIL, CAIXA_POSTAL, FONE, FAX, CELULAR,"
                    " CONTATO, OBSERVACAO, DATA_NASCIMENTO, DATA_CADASTRO, USUARIO, APROVACAO, ATIVA)"
                    " SELECT :ID, :ID, TIPO_ENTIDADE, RAZAO_SOCIAL, RAZAO_SOCIAL, FANTASIA, CPF_CNPJ, RG_INSCRICAO,"
                    " INSCRICAO_MUNICIPAL, CEP, ENDERECO, ENDERECO_NUMERO, ENDERECO_COMPLEMENTO, ENDERECO_BAIRRO, CIDADE,"
                    " UF, ID_PAIS, E_MAIL, CAIXA_POSTAL, FONE, FAX, CELULAR, CONTATO, OBSERVACAO, DATA_NASCIMENTO,"
                    " TRUNC(SYSDATE), USER, 'S', 1"
                    " FROM ZELVA_VEN.ENTIDADE_PRE_CADASTRO WHERE ID_ENTIDADE_PRE_CADASTRO = :PRE_CADASTRO",
                    {{"ID", id}, {"PRE_CADASTRO", preCadastro}});
    // RG_INSCRICAO lands in INSCRICAO_ESTADUAL here, and the suggested limit is stored as the
    // requested one. The address complement, mobile number, country and birth date stay on the
    // entity row only.
    context.execute("INSERT INTO ZELVA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, NOME, NOME_FANTAZIA,"
                    " TIPO_PESSOA, CNPJ_CPF, INSCRICAO_ESTADUAL, INSCRICAO_MUNICIPAL, CEP, ENDERECO, NUMERO, BAIRRO,"
                    " CIDADE, UF, FONE, FAX, E_MAIL, CAIXA_POSTAL, CONTATO, OBSERVACAO, SEQUENCIAL_REGIAO_VENDA,"
                    " SEQUENCIAL_TABELA_PRECO, LIMITE_CREDITO_SOLICITADO, DATA_CADASTRO, ORIGEM)"
                    " SELECT :ID, :ID, RAZAO_SOCIAL, FANTASIA, TIPO_ENTIDADE, CPF_CNPJ, RG_INSCRICAO,"
                    " INSCRICAO_MUNICIPAL, CEP, ENDERECO, ENDERECO_NUMERO, ENDERECO_BAIRRO, CIDADE, UF, FONE, FAX, E_MAIL,"
                    " CAIXA_POSTAL, CONTATO, OBSERVACAO, SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_TABELA_PRECO,"
                    " SUGESTAO_LIMITE_CREDITO, TRUNC(SYSDATE), 'C'"
                    " FROM ZELVA_VEN.ENTIDADE_PRE_CADASTRO WHERE ID_ENTIDADE_PRE_CADASTRO = :PRE_CADASTRO",
                    {{"ID", id}, {"PRE_CADASTRO", preCadastro}});
    // TIPO_ENTIDADE is here the table of roles, whereas the pre-registration's column of that name
    // holds the legal form. The role's key is looked up by code 1; without such a row the
    // statement inserts nothing and raises no error.
    context.execute("INSERT INTO ZELVA_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE)"
                    " SELECT ZELVA_VEN.SQ_RELACIONAMENTO_ENTIDADE.NEXTVAL, :ID, ID_TIPO_ENTIDADE"
                    " FROM ZELVA_VEN.TIPO_ENTIDADE WHERE CODIGO_TIPO_ENTIDADE = 1",
                    {{"ID", id}});
    context.execute("UPDATE ZELVA_VEN.ENTIDADE_PRE_CADASTRO SET ID_ENTIDADE = :ID, SITUACAO = 'E',"
                    " DATA_EFETIVACAO = SYSDATE, USUARIO_CRIACAO_EFETIVA = USER"
                    " WHERE ID_ENTIDADE_PRE_CADASTRO = :PRE_CADASTRO",
                    {{"ID", id}, {"PRE_CADASTRO", preCadastro}});
}

// ZELVA_VEN.PKG_ENTIDADE.PA_CALCULAR_DV_11_A(numero): the check digit of a
// registration number abroad (the RUC), mod 11 with weights 2 to 11 from
// the right; null for a null number.
QVariant calcularDv11A(const QVariantList& args)
{
    const QVariant numero = args.value(0);
    // An argument left out altogether arrives as an invalid QVariant and is answered like a null
    // one.
    if (numero.isNull() || !numero.isValid())
        return QVariant();
    return QVariant(DigitoModulo11(numero.toString(), 11));
}

// The flag given to add is true for the routine that returns a value and false for the one run for
// its effect, which answers with an empty QVariant.
void addPkgEntidade(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_VEN.PKG_ENTIDADE.PA_CALCULAR_DV_11_A"), true,
                 [](RoutineContext&, const QVariantList& args) { return calcularDv11A(args); });
    registry.add(QStringLiteral("ZELVA_VEN.PKG_ENTIDADE.EFETIVAR_PRE_CADASTRO_CLIENTE"), false,
                 [](RoutineContext& context, const QVariantList& args) {
                     efetivarPreCadastro(context, args);
                     return QVariant();
                 });
}

const PackageRegistrar registrar(addPkgEntidade);

}  // namespace
}  // namespace zelva::embedded
