#include "bankfiles/payment/CamposQuery.h"

#include "platform/database/Query.h"

namespace zelva::remessa {

QString CamposQuery::Texto(const QString& campo) const { return m_query.FieldByName(campo).AsString(); }
Currency CamposQuery::Valor(const QString& campo) const { return m_query.FieldByName(campo).AsCurrency(); }
double CamposQuery::Numero(const QString& campo) const { return m_query.FieldByName(campo).AsFloat(); }
TDateTime CamposQuery::Data(const QString& campo) const { return m_query.FieldByName(campo).AsDateTime(); }
bool CamposQuery::Nulo(const QString& campo) const { return m_query.FieldByName(campo).IsNull(); }

TField& CamposQuery::campoDe(const char* campo) const
{
    if (m_versao != m_query.FieldsVersion()) {
        m_campos.clear();
        m_versao = m_query.FieldsVersion();
    }
    // The name is compared too: a name made at run time may leave its
    // address to another.
    Conhecido& conhecido = m_campos[campo];
    if (!conhecido.campo || conhecido.nome != campo) {
        conhecido.campo = &m_query.FieldByName(QString(campo));
        conhecido.nome = campo;
    }
    return *conhecido.campo;
}

QString CamposQuery::Texto(const char* campo) const { return campoDe(campo).AsString(); }
Currency CamposQuery::Valor(const char* campo) const { return campoDe(campo).AsCurrency(); }
double CamposQuery::Numero(const char* campo) const { return campoDe(campo).AsFloat(); }
TDateTime CamposQuery::Data(const char* campo) const { return campoDe(campo).AsDateTime(); }
bool CamposQuery::Nulo(const char* campo) const { return campoDe(campo).IsNull(); }

}  // namespace zelva::remessa
