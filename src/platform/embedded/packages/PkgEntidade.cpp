#include "platform/embedded/PackageRegistry.h"

#include <cmath>

#include "platform/core/Errors.h"
#include "platform/embedded/packages/SoNumero.h"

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
    const auto linha = context.run("SELECT SITUACAO FROM \"ZELVA_VEN.ENTIDADE_PRE_CADASTRO\""
                                   " WHERE ID_ENTIDADE_PRE_CADASTRO = ?1",
                                   {args.value(0)});
    if (linha.empty())
        throw EDatabaseError(QStringLiteral("ORA-20001: Pré cadastro %1 não encontrado.").arg(args.value(0).toString()),
                             QString());
    if (linha.front().value(0).toString() != u"P")
        throw EDatabaseError(QStringLiteral("ORA-20002: Pré cadastro %1 não está pendente.").arg(args.value(0).toString()),
                             QString());
    const auto documento = context.run("SELECT TIPO_ENTIDADE, CPF_CNPJ FROM \"ZELVA_VEN.ENTIDADE_PRE_CADASTRO\""
                                       " WHERE ID_ENTIDADE_PRE_CADASTRO = ?1",
                                       {args.value(0)})
                               .front();
    const QString digitos = SoNumero(documento.value(1).toString());
    for (const QVariantList& outra :
         context.run("SELECT CNPJ_CPF FROM \"ZELVA_VEN.ENTIDADE\" WHERE TIPO_PESSOA = ?1", {documento.value(0)}))
        if (!digitos.isEmpty() && SoNumero(outra.value(0).toString()) == digitos)
            throw EDatabaseError(QStringLiteral("ORA-20003: Já existe entidade com o CPF/CNPJ %1.").arg(documento.value(1).toString()),
                                 QString());
    const QVariant id = context.run("SELECT ora_nextval('ZELVA_VEN.SQ_ENTIDADE')").front().value(0);
    const double agora = context.state().clock();
    const double hoje = std::floor(agora);
    const QString usuario = context.state().user;
    context.run("INSERT INTO \"ZELVA_VEN.ENTIDADE\" (ID_ENTIDADE, CODIGO_ENTIDADE, TIPO_PESSOA, NOME, RAZAO_SOCIAL,"
                " NOME_FANTASIA, CNPJ_CPF, RG_INSCRICAO, INSCRICAO_MUNICIPAL, CEP, ENDERECO, NUMERO,"
                " COMPLEMENTO_ENDERECO, BAIRRO, CIDADE, UF, ID_PAIS, E_MAIL, CAIXA_POSTAL, FONE, FAX, CELULAR,"
                " CONTATO, OBSERVACAO, DATA_NASCIMENTO, DATA_CADASTRO, USUARIO, APROVACAO, ATIVA)"
                " SELECT ?1, ?1, TIPO_ENTIDADE, RAZAO_SOCIAL, RAZAO_SOCIAL, FANTASIA, CPF_CNPJ, RG_INSCRICAO,"
                " INSCRICAO_MUNICIPAL, CEP, ENDERECO, ENDERECO_NUMERO, ENDERECO_COMPLEMENTO, ENDERECO_BAIRRO, CIDADE,"
                " UF, ID_PAIS, E_MAIL, CAIXA_POSTAL, FONE, FAX, CELULAR, CONTATO, OBSERVACAO, DATA_NASCIMENTO,"
                " ?3, ?4, 'S', 1"
                " FROM \"ZELVA_VEN.ENTIDADE_PRE_CADASTRO\" WHERE ID_ENTIDADE_PRE_CADASTRO = ?2",
                {id, args.value(0), hoje, usuario});
    context.run("INSERT INTO \"ZELVA_FIN.CLIENTE\" (CODIGO_CLIENTE, ID_ENTIDADE, NOME, NOME_FANTAZIA,"
                " TIPO_PESSOA, CNPJ_CPF, INSCRICAO_ESTADUAL, INSCRICAO_MUNICIPAL, CEP, ENDERECO, NUMERO, BAIRRO,"
                " CIDADE, UF, FONE, FAX, E_MAIL, CAIXA_POSTAL, CONTATO, OBSERVACAO, SEQUENCIAL_REGIAO_VENDA,"
                " SEQUENCIAL_TABELA_PRECO, LIMITE_CREDITO_SOLICITADO, DATA_CADASTRO, ORIGEM)"
                " SELECT ?1, ?1, RAZAO_SOCIAL, FANTASIA, TIPO_ENTIDADE, CPF_CNPJ, RG_INSCRICAO,"
                " INSCRICAO_MUNICIPAL, CEP, ENDERECO, ENDERECO_NUMERO, ENDERECO_BAIRRO, CIDADE, UF, FONE, FAX, E_MAIL,"
                " CAIXA_POSTAL, CONTATO, OBSERVACAO, SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_TABELA_PRECO,"
                " SUGESTAO_LIMITE_CREDITO, ?3, 'C'"
                " FROM \"ZELVA_VEN.ENTIDADE_PRE_CADASTRO\" WHERE ID_ENTIDADE_PRE_CADASTRO = ?2",
                {id, args.value(0), hoje});
    context.run("INSERT INTO \"ZELVA_VEN.RELACIONAMENTO_ENTIDADE\" (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE)"
                " SELECT ora_nextval('ZELVA_VEN.SQ_RELACIONAMENTO_ENTIDADE'), ?1, ID_TIPO_ENTIDADE"
                " FROM \"ZELVA_VEN.TIPO_ENTIDADE\" WHERE CODIGO_TIPO_ENTIDADE = 1",
                {id});
    context.run("UPDATE \"ZELVA_VEN.ENTIDADE_PRE_CADASTRO\" SET ID_ENTIDADE = ?1, SITUACAO = 'E',"
                " DATA_EFETIVACAO = ?3, USUARIO_CRIACAO_EFETIVA = ?4"
                " WHERE ID_ENTIDADE_PRE_CADASTRO = ?2",
                {id, args.value(0), agora, usuario});
}

void addPkgEntidade(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_VEN.PKG_ENTIDADE.EFETIVAR_PRE_CADASTRO_CLIENTE"), false,
                 [](RoutineContext& context, const QVariantList& args) {
                     efetivarPreCadastro(context, args);
                     return QVariant();
                 });
}

const PackageRegistrar registrar(addPkgEntidade);

}  // namespace
}  // namespace zelva::embedded
