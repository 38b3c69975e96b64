#pragma once

// Header only: a test that uses it links OpenSSL's crypto library.

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <QByteArray>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <utility>

namespace platform::testing {

// A certificate for 127.0.0.1 made by the test for the test (nothing private is kept in the
// sources). It is its own authority: a client that trusts it reaches the TLS server below.
struct LoopbackCertificate
{
    QSslCertificate certificate;
    QSslKey key;

    LoopbackCertificate()
    {
        EVP_PKEY* pkey = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
        X509* x = X509_new();
        X509_set_version(x, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
        X509_gmtime_adj(X509_getm_notBefore(x), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x), 86400);
        X509_set_pubkey(x, pkey);
        X509_NAME* name = X509_get_subject_name(x);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(x, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
        for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                         std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(x, ext, -1);
            X509_EXTENSION_free(ext);
        }
        X509_sign(x, pkey, EVP_sha256());
        auto pem = [](auto write) {
            BIO* bio = BIO_new(BIO_s_mem());
            write(bio);
            char* data = nullptr;
            const long n = BIO_get_mem_data(bio, &data);
            QByteArray out(data, static_cast<int>(n));
            BIO_free(bio);
            return out;
        };
        certificate = QSslCertificate(pem([x](BIO* b) { PEM_write_bio_X509(b, x); }));
        key = QSslKey(pem([pkey](BIO* b) {
                          PEM_write_bio_PrivateKey(b, pkey, nullptr, nullptr, 0, nullptr, nullptr);
                      }),
                      QSsl::Ec);
        X509_free(x);
        EVP_PKEY_free(pkey);
    }

    // Lets every client of this process trust the certificate.
    void trustInThisProcess() const
    {
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(conf);
    }
};

}  // namespace platform::testing
