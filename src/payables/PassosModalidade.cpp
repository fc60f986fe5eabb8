#include "payables/PassosModalidade.h"

#include <utility>

namespace zelva {

QVariant Passos::valor(const QString& coluna) const
{
    const auto escrito = m_escritos.find(coluna.toUpper());
    if (escrito != m_escritos.end())
        return escrito->second;
    return m_contexto.registro ? m_contexto.registro(coluna) : QVariant();
}

QVariant Passos::titulo(const QString& coluna) const
{
    return m_contexto.titulo ? m_contexto.titulo(coluna) : QVariant();
}

QVariant Passos::tituloEditado(const QString& coluna) const
{
    return m_contexto.tituloEditado ? m_contexto.tituloEditado(coluna) : QVariant();
}

QVariant Passos::fornecedor(const QString& coluna) const
{
    return m_contexto.fornecedor ? m_contexto.fornecedor(coluna) : QVariant();
}

bool Passos::em(std::initializer_list<const char*> codigos) const
{
    const QString codigo = modalidade();
    for (const char* c : codigos)
        if (codigo == QLatin1String(c))
            return true;
    return false;
}

Passos& Passos::push(Passo::Tipo tipo, QString alvo, QVariant valor, int item, QString condicao, QString legenda)
{
    m_passos.push_back(Passo{tipo, std::move(alvo), std::move(valor), item, std::move(condicao), std::move(legenda)});
    return *this;
}

Passos& Passos::atribui(const char* coluna, const QVariant& v)
{
    const QString nome = QString::fromLatin1(coluna);
    m_escritos[nome.toUpper()] = v;
    return push(Passo::Tipo::Atribui, nome, v);
}

Passos& Passos::limpa(std::initializer_list<const char*> colunas)
{
    for (const char* c : colunas)
        atribui(c, QVariant());
    return *this;
}

Passos& Passos::naInsercao(const char* coluna, const QVariant& v)
{
    return m_contexto.insercao ? atribui(coluna, v) : *this;
}

Passos& Passos::visivel(const QString& controle, bool sim)
{
    return push(Passo::Tipo::Visivel, controle, sim);
}

Passos& Passos::visivel(std::initializer_list<QString> controles, bool sim)
{
    for (const QString& c : controles)
        visivel(c, sim);
    return *this;
}

Passos& Passos::ativa(const QString& folha) { return push(Passo::Tipo::Ativa, folha); }

Passos& Passos::legenda(const QString& controle, const QString& texto)
{
    return push(Passo::Tipo::Legenda, controle, texto);
}

Passos& Passos::habilitado(const QString& controle, bool sim)
{
    return push(Passo::Tipo::Habilitado, controle, sim);
}

Passos& Passos::habilitado(std::initializer_list<QString> controles, bool sim)
{
    for (const QString& c : controles)
        habilitado(c, sim);
    return *this;
}

Passos& Passos::editavel(const QString& controle, bool sim)
{
    return push(Passo::Tipo::Editavel, controle, sim);
}

Passos& Passos::editavel(std::initializer_list<QString> controles, bool sim)
{
    for (const QString& c : controles)
        editavel(c, sim);
    return *this;
}

Passos& Passos::itemHabilitado(const QString& grupo, int item, bool sim)
{
    return push(Passo::Tipo::ItemHabilitado, grupo, sim, item);
}

Passos& Passos::seleciona(const QString& grupo, int item)
{
    return push(Passo::Tipo::Seleciona, grupo, item);
}

Passos& Passos::limpaTexto(const QString& controle) { return push(Passo::Tipo::LimpaTexto, controle); }
Passos& Passos::foco(const QString& controle) { return push(Passo::Tipo::Foco, controle); }
Passos& Passos::carregaCamposBoleto() { return push(Passo::Tipo::CarregaCamposBoleto); }

Passos& Passos::alternaEntradaCodigoBarra(const char* modo)
{
    return push(Passo::Tipo::AlternaEntradaCodigoBarra, {}, QString::fromLatin1(modo));
}

Passos& Passos::executaSaida(const QString& controle, const QString& seVisivel)
{
    return push(Passo::Tipo::ExecutaSaida, controle, {}, -1, seVisivel);
}

Passos& Passos::executaClique(const QString& controle)
{
    return push(Passo::Tipo::ExecutaClique, controle);
}

Passos& Passos::mensagem(const QString& legenda, const QString& texto)
{
    return push(Passo::Tipo::Mensagem, {}, texto, -1, {}, legenda);
}

Passos& Passos::aviso(const QString& texto) { return push(Passo::Tipo::Aviso, {}, texto); }
Passos& Passos::configuraTela() { return push(Passo::Tipo::ConfiguraTela); }
Passos& Passos::fechaCamposBoleto() { return push(Passo::Tipo::FechaCamposBoleto); }

Passos& Passos::tamanhoMaximo(const QString& controle, int tamanho)
{
    return push(Passo::Tipo::TamanhoMaximo, controle, tamanho);
}

std::optional<int> CodigoBanco(const QVariant& valor)
{
    bool ok = false;
    const QString texto = valor.toString().trimmed();
    const double numero = texto.toDouble(&ok);
    if (!ok || texto.isEmpty() || numero < 0 || numero > 99999 || numero != double(int(numero)))
        return std::nullopt;
    return int(numero);
}

bool MesmoBanco(const QVariant& valor, int banco) { return CodigoBanco(valor) == banco; }

}  // namespace zelva
