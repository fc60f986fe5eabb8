/*
 * Works out small rules of the employee record from its arguments alone, with no form or query:
 * the dates of the experience contract, a picture's format, file names and sizes, and the
 * relationship test. The contract's extension is a second step that can also be called alone on a
 * contract already filled in.
 */
#include "entities/roles/FuncionarioRegras.h"

#include "platform/core/Currency.h"

namespace zelva {

ContratoExperiencia CalculaContratoExperiencia(QDate admissao, int diasPrimeiroPeriodo,
                                               std::optional<int> diasProrrogacao)
{
    ContratoExperiencia c;
    c.inicio = admissao;
    // The admission day counts, hence the minus 1: a first period of 45 days ends on day 45, and
    // the default extension of 45 covers days 46 to 90.
    c.final = admissao.addDays(diasPrimeiroPeriodo - 1);
    c.diasPrimeiroPeriodo = diasPrimeiroPeriodo;
    c.diasProrrogacao = diasProrrogacao.value_or(kDiasExperiencia - diasPrimeiroPeriodo);
    CalculaProrrogacaoExperiencia(c);
    return c;
}

void CalculaProrrogacaoExperiencia(ContratoExperiencia& c)
{
    if (c.diasProrrogacao > 0) {
        if (c.diasProrrogacao + c.diasPrimeiroPeriodo > kDiasExperiencia)
            c.diasProrrogacao = kDiasExperiencia - c.diasPrimeiroPeriodo;
        c.inicioProrrogacao = c.final.addDays(1);
        c.finalProrrogacao = c.inicioProrrogacao.addDays(c.diasProrrogacao - 1);
    }
    // Not an else: with a first period of 90 days the cut above leaves 0, and the dates just set
    // must be cleared.
    if (c.diasProrrogacao <= 0) {
        c.diasProrrogacao = 0;
        c.inicioProrrogacao = QDate();
        c.finalProrrogacao = QDate();
    }
}

FormatoImagem FormatoPeloConteudo(const QByteArray& bytes)
{
    if (bytes.startsWith("BM"))
        return FormatoImagem::Bitmap;
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return FormatoImagem::Jpeg;
    return FormatoImagem::Desconhecido;
}

bool NomeFotoCabe(const QString& nomeSemPasta) { return nomeSemPasta.size() <= kTamanhoNomeFoto; }

QString TamanhoArquivo(qint64 bytes)
{
    constexpr qint64 kMega = 1048576;
    // Hundredths of the unit, rounded, so the amount format shows them.
    const bool mega = bytes / kMega > 0;
    const qint64 unidade = mega ? kMega : 1024;
    // Half a unit is added before dividing, to round: 12800 bytes give 1250 hundredths, shown as
    // 12,50 KB.
    const qint64 centesimos = (bytes * 100 + unidade / 2) / unidade;
    return Currency::fromCents(centesimos).formatado() + (mega ? QStringLiteral(" MB") : QStringLiteral(" KB"));
}

QString NomeArquivoSeguro(const QString& nomeGuardado)
{
    QString nome = nomeGuardado.section(u'/', -1).section(u'\\', -1).trimmed();
    // A name made only of dots ends up empty and becomes "arquivo".
    while (nome.startsWith(u'.'))
        nome.remove(0, 1);
    return nome.isEmpty() ? QStringLiteral("arquivo") : nome;
}

bool DatasDeFilho(const QString& grauParentesco) { return grauParentesco == u"1"; }

}  // namespace zelva
