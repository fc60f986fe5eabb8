/*
 * Reads the current row of a query by column name, along two routes. A QString name is looked up
 * in the query at each call, while a C string goes through campoDe, which remembers the field
 * found for that address. Only the field is remembered, never its value, so moving the query to
 * another row needs no reset.
 */
#include "bankfiles/payment/CamposQuery.h"

#include <cstdint>
#include <cstring>

#include "platform/database/Query.h"

namespace zelva::remessa {

QString CamposQuery::Texto(const QString& campo) const { return m_query.FieldByName(campo).AsString(); }
Currency CamposQuery::Valor(const QString& campo) const { return m_query.FieldByName(campo).AsCurrency(); }
double CamposQuery::Numero(const QString& campo) const { return m_query.FieldByName(campo).AsFloat(); }
TDateTime CamposQuery::Data(const QString& campo) const { return m_query.FieldByName(campo).AsDateTime(); }
bool CamposQuery::Nulo(const QString& campo) const { return m_query.FieldByName(campo).IsNull(); }

namespace {

// Mixes higher address bits into the low ones the mask keeps: with 64 slots, 0x401080 lands in
// slot 33.
std::size_t slotOf(const char* endereco, std::size_t mask)
{
    const auto a = reinterpret_cast<std::uintptr_t>(endereco);
    return (a ^ (a >> 7) ^ (a >> 15)) & mask;
}

}  // namespace

TField& CamposQuery::campoDe(const char* campo) const
{
    // New fields make the remembered pointers stale, so the table is emptied before any search.
    if (m_versao != m_query.FieldsVersion()) {
        m_campos.assign(m_campos.size(), Conhecido{});
        m_usados = 0;
        m_versao = m_query.FieldsVersion();
    }
    const std::size_t mask = m_campos.size() - 1;
    std::size_t s = slotOf(campo, mask);
    // Ends because at least half the slots are free.
    while (m_campos[s].endereco && m_campos[s].endereco != campo)
        s = (s + 1) & mask;
    Conhecido& conhecido = m_campos[s];
    // The name is compared too: a name made at run time may leave its
    // address to another.
    if (conhecido.endereco && std::strcmp(conhecido.nome.c_str(), campo) == 0)
        return *conhecido.campo;
    TField& field = m_query.FieldByName(QString(campo));
    // A new name at a known address reuses its slot and is not counted again.
    if (!conhecido.endereco)
        ++m_usados;
    conhecido = {campo, campo, &field};
    // The 33rd address in 64 slots doubles the table; each entry is placed anew because its slot
    // depends on the size.
    if (2 * m_usados > m_campos.size()) {
        std::vector<Conhecido> antigos(2 * m_campos.size());
        antigos.swap(m_campos);
        for (Conhecido& c : antigos) {
            if (!c.endereco)
                continue;
            std::size_t t = slotOf(c.endereco, m_campos.size() - 1);
            while (m_campos[t].endereco)
                t = (t + 1) & (m_campos.size() - 1);
            m_campos[t] = std::move(c);
        }
    }
    return field;
}

QString CamposQuery::Texto(const char* campo) const { return campoDe(campo).AsString(); }
Currency CamposQuery::Valor(const char* campo) const { return campoDe(campo).AsCurrency(); }
double CamposQuery::Numero(const char* campo) const { return campoDe(campo).AsFloat(); }
TDateTime CamposQuery::Data(const char* campo) const { return campoDe(campo).AsDateTime(); }
bool CamposQuery::Nulo(const char* campo) const { return campoDe(campo).IsNull(); }

}  // namespace zelva::remessa
