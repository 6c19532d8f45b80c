// A settings store in a private temporary location, with helpers to hand-write and read its file.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

namespace tumbix {

class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override { FreshLocation(); }

    // Never the user's own configuration: a new, empty location. Qt caches a parsed file by
    // its name, size and time, so a file rewritten within the same second needs a new place.
    void FreshLocation() {
        home_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(home_->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_->path()));
    }

    QString FolderPath() const { return home_->path() + "/Kelpor"; }
    QString FilePath() const { return FolderPath() + "/Tumbix.conf"; }

    // Writes the configuration file by hand, as a user with an editor would.
    void WriteConf(const std::string& text) const {
        ASSERT_TRUE(QDir().mkpath(FolderPath()));
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }

    std::string ReadConf() const {
        QFile file(FilePath());
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return file.readAll().toStdString();
    }

  private:
    std::unique_ptr<QTemporaryDir> home_;
};

}  // namespace tumbix
