# The two everyday commands: `make run` and `make test`. Each installs what is missing first.
BUILD  ?= build
SAMPLE ?= sample
JOBS   ?= $(shell nproc)

.PHONY: run test deps build sample clean

run: build sample
	@if [ -x $(BUILD)/src/zezepay ]; then \
	  cp $(BUILD)/src/zezepay $(SAMPLE)/zezepay && cd $(SAMPLE) && ./zezepay; \
	else \
	  echo "견본 사업장이 $(SAMPLE)/ 에 준비되었습니다 (zezectl로 확인하세요)."; \
	fi

# The suite on database files, then the whole suite again on a PostgreSQL server of its own
# (started in a temporary folder and removed again; a missing driver fails it).
test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS) -LE server
	QT_QPA_PLATFORM=offscreen ZEZE_TEST_ENGINE=server ./tests/pg/with-postgres.sh \
	  ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j$(JOBS)

deps:
	./tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

# The sample program folder is made once; later runs keep what the operator changed in it.
sample: build
	@if [ ! -e $(SAMPLE)/davol.ini ]; then $(BUILD)/src/cli/zezectl init $(SAMPLE) --sample; fi

clean:
	rm -rf $(BUILD)
