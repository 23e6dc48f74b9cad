#pragma once

namespace vormeg::sdk {}

/// The short name of the SDK's namespace.
namespace sdk = vormeg::sdk;
