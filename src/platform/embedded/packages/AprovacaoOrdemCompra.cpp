/*
 * Carries out the approval of purchase orders and their items as native routines that run SQL
 * through the caller's RoutineContext. Both writing routines load the order, refuse it unless it
 * is still pending, and check that the session user may sign for its company before they change a
 * row. The state lives in the database alone: a null APROVADO keeps an order open, and counting
 * its signature rows decides when it closes. Refusals leave as exceptions with Oracle-style codes,
 * and a registrar object at the end hands the routines to the registry.
 */
#include "platform/core/Errors.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// Orders are approved once this many signers signed them.
constexpr qint64 kAssinaturasAprovacao = 2;

// The codes used here start at 20001, within the range Oracle leaves to applications, so a caller
// that reads the ORA number can tell the refusals apart. Only the prefix goes through arg(); the
// text is appended afterwards, so a percent sign in a user name is never taken for a placeholder.
[[noreturn]] void recusa(int code, const QString& text)
{
    throw EDatabaseError(QStringLiteral("ORA-%1: ").arg(code) + text);
}

// Year first, then number: 2024 and 15 give "2024/15". Both are qint64, so swapped arguments would
// compile unnoticed.
QString ordemTexto(qint64 ano, qint64 numero) { return QString::number(ano) + u'/' + QString::number(numero); }

struct Ordem {
    qint64 empresa;
    QVariant aprovado;
};

// Never returns an empty order: a missing one is refused, so callers use the result unchecked.
Ordem ordem(RoutineContext& context, qint64 ano, qint64 numero)
{
    const auto rows = context.select(
        "SELECT CODIGO_EMPRESA, APROVADO FROM ZELVA_MAT.ORDEM_COMPRA"
        " WHERE ANO_ORDEM_COMPRA = :ANO AND NUMERO_ORDEM_COMPRA = :NUMERO",
        {{"ANO", ano}, {"NUMERO", numero}});
    if (rows.empty())
        recusa(20001,
               QStringLiteral("Ordem de compra ") + ordemTexto(ano, numero) + QStringLiteral(" não encontrada."));
    // The positions follow the select list above: 0 is the company, 1 the approval, kept as a
    // QVariant so that null stays distinct from a decision.
    return {rows.front().at(0).toLongLong(), rows.front().at(1)};
}

// The signer's level in the company. Only the session's own user signs,
// whatever name the caller passes, and only a listed signer.
qint64 prioridadeAssinante(RoutineContext& context, const QString& usuario, qint64 empresa)
{
    // Only the passed name is upper-cased, so "maria" matches a session user MARIA. The queries
    // and inserts use SQL's USER, never this argument.
    if (usuario.toUpper() != context.state().user)
        recusa(20002, QStringLiteral("A assinatura é do usuário da sessão (") + context.state().user
                          + QStringLiteral("), não de ") + usuario + u'.');
    const QVariant prioridade = context.value(
        "SELECT PRIORIDADE FROM ZELVA_MAT.APROVADOR_ORDEM_COMPRA"
        " WHERE CODIGO_EMPRESA = :EMPRESA AND USUARIO = USER",
        {{"EMPRESA", empresa}});
    // A null priority counts as not being a signer, so a listed user needs a priority to sign.
    if (prioridade.isNull())
        recusa(20003, QStringLiteral("O usuário ") + context.state().user
                          + QStringLiteral(" não assina ordens de compra da empresa ") + QString::number(empresa)
                          + u'.');
    return prioridade.toLongLong();
}

void aguardaAprovacao(const Ordem& o, qint64 ano, qint64 numero)
{
    // "S" and "N" are both final: after either, no signature, rejection or item decision gets
    // through.
    if (!o.aprovado.isNull())
        recusa(20004, QStringLiteral("A ordem de compra ") + ordemTexto(ano, numero)
                          + QStringLiteral(" não aguarda mais aprovação."));
}

// The caller chooses the situation letter; user and date come from the session's SQL, and the
// sequence numbers the row.
void registraPassagem(RoutineContext& context, qint64 ano, qint64 numero, qint64 prioridade, const char* situacao)
{
    context.execute(
        "INSERT INTO ZELVA_MAT.APROVACAO_ORDEM_COMPRA (SEQUENCIAL_APROVACAO_ORDEM, ANO_ORDEM_COMPRA,"
        " NUMERO_ORDEM_COMPRA, PRIORIDADE, SITUACAO, USUARIO, DATA)"
        " VALUES (ZELVA_MAT.SQ_APROVACAO_ORDEM_COMPRA.NEXTVAL, :ANO, :NUMERO, :PRIORIDADE, :SITUACAO, USER,"
        " SYSDATE)",
        {{"ANO", ano}, {"NUMERO", numero}, {"PRIORIDADE", prioridade}, {"SITUACAO", QString::fromLatin1(situacao)}});
}

// ZELVA_MAT.APROVA_ORDEM_COMPRA(ano, numero, usuario, flag, empresa):
// with flag 1 the user signs the order, which is approved (APROVADO "S")
// at its second signature; with flag 0 the user rejects it (APROVADO "N").
// Each pass is written to ZELVA_MAT.APROVACAO_ORDEM_COMPRA.
QVariant aprovaOrdem(RoutineContext& context, const QVariantList& args)
{
    const QString rotina = QStringLiteral("ZELVA_MAT.APROVA_ORDEM_COMPRA");
    const qint64 ano = argInteger(args, 0, rotina);
    const qint64 numero = argInteger(args, 1, rotina);
    const qint64 flag = argInteger(args, 3, rotina);
    const qint64 empresa = argInteger(args, 4, rotina);
    const Ordem o = ordem(context, ano, numero);
    // The company passed must be the order's own, and the signer is then looked up in the order's
    // company. All refusals of this routine come before its first write, so a refused call leaves
    // no rows behind.
    if (o.empresa != empresa)
        recusa(20005, QStringLiteral("A ordem de compra ") + ordemTexto(ano, numero) + QStringLiteral(" é da empresa ")
                          + QString::number(o.empresa) + u'.');
    aguardaAprovacao(o, ano, numero);
    const qint64 prioridade = prioridadeAssinante(context, argText(args, 2), o.empresa);
    // One rejection settles the order whatever signatures it has. It comes before the duplicate
    // check, so a user who already signed may still reject while the order is pending.
    if (flag == 0) {
        registraPassagem(context, ano, numero, prioridade, "N");
        context.execute(
            "UPDATE ZELVA_MAT.ORDEM_COMPRA SET APROVADO = 'N'"
            " WHERE ANO_ORDEM_COMPRA = :ANO AND NUMERO_ORDEM_COMPRA = :NUMERO",
            {{"ANO", ano}, {"NUMERO", numero}});
        return {};
    }
    // Shared by the four statements below, which all use the same two bind names.
    const Binds chave = {{"ANO", ano}, {"NUMERO", numero}};
    if (context
            .value("SELECT COUNT(*) FROM ZELVA_MAT.ASSINATURA_ORDEM_COMPRA WHERE ANO_ORDEM_COMPRA = :ANO"
                   " AND NUMERO_ORDEM_COMPRA = :NUMERO AND USUARIO = USER",
                   chave)
            .toLongLong()
        > 0)
        recusa(20006, QStringLiteral("O usuário ") + context.state().user
                          + QStringLiteral(" já assinou a ordem de compra ") + ordemTexto(ano, numero) + u'.');
    // Must come before the count below, which includes this signature: the first signer makes it 1
    // and the order stays pending, the second makes it 2 and approves it.
    context.execute(
        "INSERT INTO ZELVA_MAT.ASSINATURA_ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, USUARIO, DATA)"
        " VALUES (:ANO, :NUMERO, USER, SYSDATE)",
        chave);
    registraPassagem(context, ano, numero, prioridade, "S");
    if (context
            .value("SELECT COUNT(*) FROM ZELVA_MAT.ASSINATURA_ORDEM_COMPRA"
                   " WHERE ANO_ORDEM_COMPRA = :ANO AND NUMERO_ORDEM_COMPRA = :NUMERO",
                   chave)
            .toLongLong()
        >= kAssinaturasAprovacao)
        context.execute(
            "UPDATE ZELVA_MAT.ORDEM_COMPRA SET APROVADO = 'S'"
            " WHERE ANO_ORDEM_COMPRA = :ANO AND NUMERO_ORDEM_COMPRA = :NUMERO",
            chave);
    return {};
}

// ZELVA_MAT.APROVA_ITEM_COMPRA(ano, numero, material, usuario, flag): the
// order's items of the material approved (1) or rejected (0) by the user,
// whose number they keep.
QVariant aprovaItem(RoutineContext& context, const QVariantList& args)
{
    const QString rotina = QStringLiteral("ZELVA_MAT.APROVA_ITEM_COMPRA");
    const qint64 ano = argInteger(args, 0, rotina);
    const qint64 numero = argInteger(args, 1, rotina);
    const qint64 material = argInteger(args, 2, rotina);
    const qint64 flag = argInteger(args, 4, rotina);
    // Checked before any query because the flag is stored as it is in the item's APROVADO, a
    // number here where the order keeps a letter.
    if (flag != 0 && flag != 1)
        recusa(20007, QStringLiteral("Decisão de item inválida: ") + QString::number(flag) + u'.');
    // This routine takes no company argument; the signer is checked against the company read from
    // the order.
    const Ordem o = ordem(context, ano, numero);
    aguardaAprovacao(o, ano, numero);
    (void)prioridadeAssinante(context, argText(args, 3), o.empresa);
    // One call decides all the order's items of the material together. The order's own APROVADO is
    // left alone, so items can be decided again until the order closes.
    const int itens = context.execute(
        "UPDATE ZELVA_MAT.ITEM_COMPRA SET APROVADO = :FLAG, USUARIO = UID"
        " WHERE ANO_ORDEM_COMPRA = :ANO AND NUMERO_ORDEM_COMPRA = :NUMERO"
        "   AND CODIGO_MATERIAL = :MATERIAL",
        {{"FLAG", flag}, {"ANO", ano}, {"NUMERO", numero}, {"MATERIAL", material}});
    // The update itself tells whether the material is on the order; with no row touched, the
    // refusal has nothing to undo.
    if (itens == 0)
        recusa(20008, QStringLiteral("A ordem de compra ") + ordemTexto(ano, numero)
                          + QStringLiteral(" não tem item do material ") + QString::number(material) + u'.');
    return {};
}

// The signers, their limits and the orders' approval, as the approval
// screen calls them: VALOR_LIMITE_ORDEM_COMPRA(numero, ano, empresa) is the
// session user's limit in the company, null for one who signs none of its
// orders; PKG_ALCADA.VALOR_MINIMO(empresa) the company's lower bound, 0
// without one.
void addAprovacaoOrdemCompra(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_MAT.APROVA_ORDEM_COMPRA"), false, aprovaOrdem);
    registry.add(QStringLiteral("ZELVA_MAT.APROVA_ITEM_COMPRA"), false, aprovaItem);
    const QString limite = QStringLiteral("ZELVA_MAT.VALOR_LIMITE_ORDEM_COMPRA");
    // The lambda captures the routine's name by value because it runs after this function has
    // returned. Only the third argument, the company, is read; number and year do not affect the
    // limit.
    registry.add(limite, true, [limite](RoutineContext& context, const QVariantList& args) {
        return context.value(
            "SELECT VALOR_LIMITE FROM ZELVA_MAT.APROVADOR_ORDEM_COMPRA"
            " WHERE CODIGO_EMPRESA = :EMPRESA AND USUARIO = USER",
            {{"EMPRESA", argInteger(args, 2, limite)}});
    });
    const QString minimo = QStringLiteral("ZELVA_MAT.PKG_ALCADA.VALOR_MINIMO");
    registry.add(minimo, true, [minimo](RoutineContext& context, const QVariantList& args) {
        // MAX over no rows still yields one row holding NULL, which NVL turns into 0; with several
        // rows the highest bound wins.
        return context.value(
            "SELECT NVL(MAX(VALOR_MINIMO_ALCADA), 0) FROM ZELVA_MAT.PARAMETRO_MATERIAIS"
            " WHERE CODIGO_EMPRESA = :EMPRESA",
            {{"EMPRESA", argInteger(args, 0, minimo)}});
    });
}

// Built during static initialization, which is how the function above reaches the registry:
// nothing else here refers to it.
const PackageRegistrar registrar(addAprovacaoOrdemCompra);

}  // namespace
}  // namespace zelva::embedded
