#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_NFE.DESCRICAO_SITUACAO (letter[, kind]): the name the fiscal
// screens show for a situation letter: of an NF-e ("NF", the default), or
// of an incoming note ("NE"); null for a letter the kind does not use.
QVariant descricaoSituacao(const QVariantList& args)
{
    static const QHash<QString, QString> nfe{
        {QStringLiteral("D"), QStringLiteral("Digitação")},
        {QStringLiteral("P"), QStringLiteral("Processamento")},
        {QStringLiteral("A"), QStringLiteral("Autorizada")},
        {QStringLiteral("C"), QStringLiteral("Cancelada")},
        {QStringLiteral("G"), QStringLiteral("Denegada")},
        {QStringLiteral("E"), QStringLiteral("Encerrada")},
        {QStringLiteral("X"), QStringLiteral("Consumo Indevido")},
    };
    static const QHash<QString, QString> notaEntrada{
        {QStringLiteral("A"), QStringLiteral("Aberta")},       {QStringLiteral("F"), QStringLiteral("Fechada")},
        {QStringLiteral("C"), QStringLiteral("Cancelada")},    {QStringLiteral("R"), QStringLiteral("Denegada")},
        {QStringLiteral("D"), QStringLiteral("Divergências")}, {QStringLiteral("V"), QStringLiteral("Advertências")},
    };
    const QHash<QString, QString>& nomes = argText(args, 1).trimmed().toUpper() == u"NE" ? notaEntrada : nfe;
    const auto nome = nomes.constFind(argText(args, 0).trimmed().toUpper());
    return nome == nomes.constEnd() ? QVariant() : QVariant(*nome);
}

// ZELVA_NFE.DESCRICAO_SITUACAO_TELAS (situation, part): how the lists
// caption and colour the filter of an incoming note's situation: "SITUACAO"
// the caption ("* Fechadas"), "COR_LABEL" its colour's name ("clBlue").
// The screens read the two in one select, as the procedure gives them.
QVariant descricaoSituacaoTelas(const QVariantList& args)
{
    struct Tela {
        const char* situacao;
        const char* caption;
        const char* cor;
    };
    static constexpr Tela telas[] = {
        {"F", "* Fechadas", "clBlue"}, {"C", "* Canceladas", "clRed"},     {"R", "* Denegadas", "clPurple"},
        {"A", "* Abertas", "clBlack"}, {"D", "* Divergências", "clOlive"}, {"V", "* Advertências", "clTeal"},
    };
    const QString situacao = argText(args, 0).trimmed().toUpper();
    const bool cor = argText(args, 1).trimmed().toUpper() == u"COR_LABEL";
    for (const Tela& t : telas)
        if (situacao == QLatin1String(t.situacao))
            return QString::fromUtf8(cor ? t.cor : t.caption);
    return cor ? QVariant(QStringLiteral("clBlack")) : QVariant(situacao);
}

// ZELVA_NFE.DESCRICAO_FORMA_EMISSAO (code): the authority's emission type
// by its name.
QVariant descricaoFormaEmissao(const QVariantList& args)
{
    static const QHash<QString, QString> formas{
        {QStringLiteral("1"), QStringLiteral("Normal")}, {QStringLiteral("2"), QStringLiteral("Contingência FS")},
        {QStringLiteral("3"), QStringLiteral("SCAN")},   {QStringLiteral("4"), QStringLiteral("EPEC")},
        {QStringLiteral("5"), QStringLiteral("FS-DA")},  {QStringLiteral("6"), QStringLiteral("SVC-AN")},
        {QStringLiteral("7"), QStringLiteral("SVC-RS")}, {QStringLiteral("9"), QStringLiteral("Off-line NFC-e")},
    };
    const auto forma = formas.constFind(argText(args, 0).trimmed());
    return forma == formas.constEnd() ? QVariant() : QVariant(*forma);
}

void addDescricaoSituacao(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_NFE.DESCRICAO_SITUACAO"), true,
                 [](RoutineContext&, const QVariantList& args) { return descricaoSituacao(args); });
    registry.add(QStringLiteral("ZELVA_NFE.DESCRICAO_SITUACAO_TELAS"), true,
                 [](RoutineContext&, const QVariantList& args) { return descricaoSituacaoTelas(args); });
    registry.add(QStringLiteral("ZELVA_NFE.DESCRICAO_FORMA_EMISSAO"), true,
                 [](RoutineContext&, const QVariantList& args) { return descricaoFormaEmissao(args); });
    // ZELVA_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA (outgoing note): the
    // digitable line of the note's first boleto; null without one.
    registry.add(QStringLiteral("ZELVA_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA"), true,
                 [](RoutineContext& context, const QVariantList& args) {
                     return context.value(
                         "SELECT MIN(T.LINHA_DIGITAVEL_BOLETO) FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
                         "       ZELVA_FIN.TITULO_RECEBER T"
                         " WHERE R.SEQUENCIAL_NOTA_SAIDA = :NOTA"
                         "   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER",
                         {{"NOTA", args.value(0)}});
                 });
}

const PackageRegistrar registrar(addDescricaoSituacao);

}  // namespace
}  // namespace zelva::embedded
