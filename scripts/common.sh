# Shared settings of the build scripts; sourced, not run.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR="$root"
jobs="$(nproc)"

# One build serves the tests and the fuzz targets: clang with the sanitizers and the fuzzer's coverage.
test_build="$root/build-test"
configure_test_build()
{
    cmake -S "$root" -B "$test_build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1" -DSELVARINE_SANITIZE=ON -DSELVARINE_FUZZ=ON
}
