#include "host/BoletoJob.h"

#include <cstdint>

#include <QByteArray>
#include <QStringList>

#include "host/LibraryLoader.h"
#include "platform/core/Errors.h"

namespace zelva::host {

QString demonstracaoBoleto(const QString& libraryPath, const BoletoArgs& boleto)
{
    // The export's contract: fields one a line in, UTF-8 text out, 0 for the
    // boleto's lines and 1 for the reason it was refused.
    using Demonstracao = std::intptr_t(const char*, char*, std::intptr_t);
    const LibraryLoader loader(libraryPath);
    Demonstracao* demonstracao = loader.function<Demonstracao>("ex_demonstracao_boleto");

    const QByteArray campos = QStringList{boleto.banco, boleto.vencimento, boleto.valor, boleto.nossoNumero,
                                          boleto.agencia, boleto.conta, boleto.carteira, boleto.convenio}
                                  .join(u'\n')
                                  .toUtf8();
    QByteArray saida(4096, '\0');
    const std::intptr_t resultado = demonstracao(campos.constData(), saida.data(), saida.size());
    const QString texto = QString::fromUtf8(saida.constData());
    if (resultado != 0)
        throw Exception(texto);
    return texto + u'\n';
}

}  // namespace zelva::host
