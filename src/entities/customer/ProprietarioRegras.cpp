/*
 * Judges an owner's document and share total and words the partner question from the arguments
 * alone, leaving it to the caller to show the texts and act on the results.
 */
#include "entities/customer/ProprietarioRegras.h"

#include <cmath>

#include "platform/validators/DocumentValidators.h"

namespace zelva {

std::optional<QString> ErroDocumentoProprietario(const QString& documento, TCheckCPF& cpf, TCheckCGC& cgc)
{
    const QString cnpjInvalido = QStringLiteral("CNPJ inválido !");
    const QString cpfInvalido = QStringLiteral("CPF inválido !");
    const qsizetype tamanho = documento.length();
    // Twelve or thirteen digits are taken for an incomplete CNPJ, fewer than eleven for an
    // incomplete CPF; fourteen or more go to the CNPJ check.
    if (tamanho == 12 || tamanho == 13)
        return cnpjInvalido;
    if (tamanho < 11)
        return cpfInvalido;
    if (tamanho == 11) {
        cpf.CPF = documento;
        return cpf.Valid() ? std::nullopt : std::optional<QString>(cpfInvalido);
    }
    cgc.CGC = documento;
    return cgc.Valid() ? std::nullopt : std::optional<QString>(cnpjInvalido);
}

TParticipacaoTotal ParticipacaoTotal(double armazenada, double anterior, double atual)
{
    // Whole ten-thousandths avoid floating-point residue at the limit. Stored 100, before 40, now
    // 40.0001 gives 1000000 - 400000 + 400001 = 1000001, above 1000000, so Excede.
    const auto decimos = [](double v) { return std::llround(v * 10000.0); };
    const long long total = decimos(armazenada) - decimos(anterior) + decimos(atual);
    const long long cem = 100LL * 10000;
    if (total < cem)
        return TParticipacaoTotal::Abaixo;
    return total > cem ? TParticipacaoTotal::Excede : TParticipacaoTotal::Completa;
}

std::optional<QString> PerguntaSocioOutrosClientes(const QString& nome, const QStringList& clientes)
{
    if (clientes.isEmpty())
        return std::nullopt;
    return QStringLiteral("O sócio ") + nome + QStringLiteral(" é também sócio do(s) seguinte(s) cliente(s): ")
           + clientes.join(QStringLiteral(", ")) + QStringLiteral(".") + QStringLiteral(" Deseja continuar o Cadastramento do mesmo?");
}

}  // namespace zelva
