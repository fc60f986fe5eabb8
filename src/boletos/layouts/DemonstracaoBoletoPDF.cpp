/*
 * Produces a sample boleto as a PDF at a path the caller picks. A typed layout name becomes an
 * optional enum value, the data becomes a title, and GerarPDF draws it into an intermediate file
 * that is copied to the destination. An unknown name or a failed copy leaves as an Exception.
 */
#include "boletos/layouts/DemonstracaoBoletoPDF.h"

#include <QFile>
#include <QSaveFile>

#include "platform/core/Errors.h"

namespace zelva::boletos {

std::optional<LeiauteBoleto> LeiautePorNome(const QString& nome)
{
    const struct { const char* nome; LeiauteBoleto leiaute; } nomes[] = {
        {"padrao", LeiauteBoleto::Padrao},
        {"104", LeiauteBoleto::Banco104},
        {"021", LeiauteBoleto::Banco021},
        {"sem-registro", LeiauteBoleto::SemRegistro},
    };
    if (nome.isEmpty())
        return std::nullopt;
    for (const auto& n : nomes)
        if (nome == QLatin1String(n.nome))
            return n.leiaute;
    throw Exception(QStringLiteral("Leiaute de boleto desconhecido: \"") + nome
                    + QStringLiteral("\" (use padrao, 104, 021 ou sem-registro)"));
}

void GravaDemonstracaoPDF(DadosDemonstracao dados, const QString& destino, std::optional<LeiauteBoleto> leiaute)
{
    // Has to precede TituloDemonstracao, which fills the title from dados; an empty leiaute
    // compares unequal and leaves the data alone.
    if (leiaute == LeiauteBoleto::SemRegistro)
        dados.cobrancaRegistrada = 0;
    TzbTitulo titulo = TituloDemonstracao(dados);
    QStringList instrucoes;
    const QString gerado = GerarPDF(titulo, QStringLiteral("X"), QStringLiteral("M"), instrucoes, leiaute);
    // The copy the person asked for; the one in the private folder goes.
    struct Descarta {
        QString arquivo;
        ~Descarta() { DescartaBoletoPDF(arquivo); }
    } descarta{gerado};
    // Declared after descarta, so both files are destroyed, and origem closed, before the
    // generated PDF is discarded, on the throwing path too.
    QFile origem(gerado);
    QSaveFile copia(destino);
    if (!origem.open(QIODevice::ReadOnly) || !copia.open(QIODevice::WriteOnly) || copia.write(origem.readAll()) < 0
        || !copia.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o boleto em ") + destino + QStringLiteral(": ")
                        + (copia.error() != QFileDevice::NoError ? copia.errorString() : origem.errorString()));
}

}  // namespace zelva::boletos
